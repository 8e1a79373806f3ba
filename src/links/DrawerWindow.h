#pragma once

#include <QWidget>

// The applications drawer window beside the main window (its contents come with the drawer).
class Drawer : public QWidget {
public:
    Drawer() : QWidget(nullptr, Qt::Tool) { setObjectName(QStringLiteral("Drawer")); }
};

// The one drawer window, made hidden on first use.
inline Drawer& drawer()
{
    static Drawer* d = new Drawer;
    return *d;
}
