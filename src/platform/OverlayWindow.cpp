/*
 * Shows a frameless, always-on-top tool window with a translucent background, painted by
 * stretching the stored picture over its whole rectangle. Presses and held-button moves first
 * store the pointer's global place in m_pointer and then call the subclass's handlers, so
 * MousePosition is up to date inside them.
 */
#include "platform/OverlayWindow.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

OverlayWindow::OverlayWindow(int left, int top, int width, int height)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(left, top, width, height);
}

void OverlayWindow::SetPict(const QPixmap& picture)
{
    m_pict = picture;
    update();
}

void OverlayWindow::SetMask(const QBitmap& mask)
{
    if (mask.isNull())
        clearMask();
    else
        setMask(mask);
}

void OverlayWindow::UpdateShow()
{
    show();
    raise();
    update();
}

void OverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is drawn into rect(), so it is scaled when its size differs from the window's.
    p.drawPixmap(rect(), m_pict);
}

void OverlayWindow::mousePressEvent(QMouseEvent* event)
{
    m_pointer = event->globalPosition().toPoint();
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y(), int(event->buttons()));
}

void OverlayWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Moves with no button held are ignored; only drags reach Event_MouseDragged.
    if (event->buttons() == Qt::NoButton)
        return;
    m_pointer = event->globalPosition().toPoint();
    const QPoint at = event->position().toPoint();
    Event_MouseDragged(at.x(), at.y(), int(event->buttons()));
}
