#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A desktop entry file that starts an application: its name, icon and command line.
struct DesktopEntry {
    QString Name;
    QString Icon;
    QStringList Exec; // program and arguments, field codes dropped
    bool Terminal = false; // runs in a terminal
};

// The application a desktop entry starts; nothing when the file is no regular file of at most
// 1 MB, cannot be read, is not of Type=Application or has no command.
std::optional<DesktopEntry> ReadDesktopEntry(const QString& absolutePath);
std::optional<DesktopEntry> ParseDesktopEntry(const QByteArray& text);

// An Exec value as an argument vector: quoting and escapes resolved, "%%" a percent sign,
// the field codes (%f, %U, %i ...) dropped.
QStringList SplitExec(const QString& exec);
