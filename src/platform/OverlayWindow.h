#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

// A borderless picture window above the other windows, without a taskbar entry, shaped by
// its picture's mask. It never takes the focus, so showing it leaves the active window as it is.
// A press gives Event_MouseDown; each move with the button held gives Event_MouseDragged.
class OverlayWindow : public QWidget {
public:
    OverlayWindow(int left, int top, int width, int height);

    void SetPict(const QPixmap& picture);
    QPixmap Pict() const { return m_pict; }
    // No mask: the whole frame shows.
    void SetMask(const QBitmap& mask);

    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    int Width() const { return width(); }
    int Height() const { return height(); }

    // Shows the window with its picture at its place, above the other windows.
    void UpdateShow();
    void Hide() { hide(); }

    // The pointer's place on the screen at the event being handled.
    QPoint MousePosition() const { return m_pointer; }

protected:
    // The arguments are the pointer's place in the window and the buttons held.
    virtual bool Event_MouseDown(int x, int y, int buttons) = 0;
    virtual bool Event_MouseDragged(int x, int y, int buttons) = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_pict;
    QPoint m_pointer;
};
