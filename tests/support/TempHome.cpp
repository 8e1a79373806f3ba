/*
 * Creates a temporary folder holding .config and Desktop, and points HOME and the XDG variables at
 * it; tempHome keeps one per process, made on its first call.
 */
#include "support/TempHome.h"

#include <QDir>
#include <QStandardPaths>

TempHome::TempHome()
{
    QDir().mkpath(ConfigFolder());
    QDir().mkpath(DesktopFolder());
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", ConfigFolder().toLocal8Bit());
    qputenv("XDG_DESKTOP_DIR", DesktopFolder().toLocal8Bit());
    // QStandardPaths then reads the variables set above instead of its own test locations.
    QStandardPaths::setTestModeEnabled(false);
}

QString TempHome::Path() const
{
    return m_dir.path() + u'/';
}

QString TempHome::ConfigFolder() const
{
    return Path() + QStringLiteral(".config/");
}

QString TempHome::DesktopFolder() const
{
    return Path() + QStringLiteral("Desktop/");
}

TempHome& tempHome()
{
    static TempHome home;
    return home;
}
