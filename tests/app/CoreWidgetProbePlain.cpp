// Builds only if the core library could reach Qt Widgets.
#include <QWidget>

int probe()
{
    return QWidget().width();
}
