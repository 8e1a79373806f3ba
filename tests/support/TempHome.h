#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME, the configuration folder and the Desktop at a fresh temporary folder,
// so tests never touch the user's real files.
class TempHome {
public:
    TempHome();
    QString Path() const;          // ends with "/"
    QString ConfigFolder() const;  // ends with "/"
    QString DesktopFolder() const; // ends with "/"

private:
    QTemporaryDir m_dir;
};

// The temporary home that the test main installed for this process.
TempHome& tempHome();
