#pragma once

#include "platform/Launcher.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// While it lives, the real launcher is in place and the PATH holds only a folder of the test's
// own: with no xdg-open in it (Missing), or with one that notes each target it is given, waits
// delayMs, then ends in failure (Fails, as xdg-open does when no program takes the target) or
// with success (Opens).
class FakeOpener {
public:
    enum Kind { Missing, Fails, Opens };

    explicit FakeOpener(Kind kind, int delayMs = 0)
        : m_path(qgetenv("PATH")), m_launcher(setLauncher(std::make_unique<DesktopLauncher>()))
    {
        if (kind != Missing) {
            QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
            if (script.open(QIODevice::WriteOnly)) {
                script.write("#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$1\" >> '"
                             + QFile::encodeName(Log()) + "'\nsleep " + QByteArray::number(delayMs / 1000.0)
                             + "\nexit " + (kind == Fails ? "4" : "0") + "\n");
                script.close();
                script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    ~FakeOpener()
    {
        qputenv("PATH", m_path);
        setLauncher(std::move(m_launcher));
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The targets the opener was given, in order.
    QStringList Targets() const
    {
        QFile log(Log());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString Log() const { return m_dir.filePath(QStringLiteral("targets")); }

    QTemporaryDir m_dir;
    QByteArray m_path;
    std::unique_ptr<Launcher> m_launcher;
};

} // namespace testsupport
