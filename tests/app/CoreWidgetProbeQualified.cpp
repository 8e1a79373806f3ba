// Builds only if the core library could reach Qt Widgets through Qt's include root.
#include <QtWidgets/QWidget>

int probe()
{
    return QWidget().width();
}
