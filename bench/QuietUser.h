#pragma once

// A user who answers every question of the program at once: messages acknowledged (and
// written to stderr), dialogs cancelled, windows closed, choices of files and folders not made.
#include "platform/Modal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace benchdata {

// The program left running for ms milliseconds, as while its user chooses or types.
inline void takeTime(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class QuietUser : public Modal {
public:
    int MsgBox(const QString& text, int, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return Ok;
    }
    DialogButton ShowDialog(const Dialog&) override { return DialogButton::Cancel; }
    void ShowWindow(QWidget*) override {}
    std::optional<QString> GetOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> GetSaveFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    std::optional<QString> SelectFolder(const QString&, const QString&) override { return {}; }
    std::optional<QColor> SelectColor(const QColor&, const QString&) override { return {}; }
    bool PageSetupDialog(PageSetup&) override { return false; }
    bool PrintDialog(PageSetup&) override { return false; }
    void Beep() override {}
};

} // namespace benchdata
