#pragma once

#include <QString>
#include <QUrl>

// Opening what the user clicked, through the launcher. A failure is told once it is known,
// which may be when the desktop's opener has ended: the window goes on meanwhile.

// Why target cannot be opened: no opener, or it opened nothing.
QString CannotOpenText(const QString& target);
// Tells the user that target cannot be opened, and why.
void SayCannotOpen(const QString& target);
// Opens the document, folder or program, or the address; tells the user when it cannot be.
void OpenOrSay(const QString& absolutePath);
void OpenOrSay(const QUrl& url);
