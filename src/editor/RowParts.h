#pragma once

#include "app/Guard.h"
#include "mainwindow/Controls.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <algorithm>
#include <functional>
#include <initializer_list>

// Runs a handler for the events of the given types that reach a row control (or its
// viewport); the handler answers whether it took the event.
class EventHook : public QObject {
public:
    EventHook(QObject* target, std::initializer_list<QEvent::Type> types, std::function<bool(QEvent*)> handler)
        : QObject(target), m_types(types), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return m_types.contains(e->type()) && m_handler(e); }

private:
    QList<QEvent::Type> m_types;
    std::function<bool(QEvent*)> m_handler;
};

// Binds a row button's click and pointer moves to the window's handlers.
template <typename W>
void BindRowButton(W* window, BevelButton* b, void (W::*action)(BevelButton*), void (W::*move)(BevelButton*))
{
    QObject::connect(b, &BevelButton::clicked, window, [window, b, action] { guarded([&] { (window->*action)(b); }); });
    b->MouseMove = [window, move](BevelButton* s) { guarded([&] { (window->*move)(s); }); };
}

// Puts the controls of a row side by side from left, gap pixels apart (the first gap before
// the first control), in a band that starts at top and is as tall as the tallest control;
// each is centred in the band. Answers the band's height.
inline qint32 PlaceBand(std::initializer_list<std::pair<QWidget*, qint32>> controls, qint32 left, qint32 top)
{
    qint32 band = 0;
    for (const auto& c : controls)
        band = std::max(band, c.first->height());
    qint32 x = left;
    for (const auto& [w, gap] : controls) {
        x += gap;
        w->move(x, static_cast<qint32>(top + (band - w->height()) / 2.0));
        x += w->width();
    }
    return band;
}

// A URL or password row: label field, value field, action button, plus and minus. The label
// is labelWidth wide and the value takes the rest of the row's width. Answers the band height.
inline qint32 PlaceLabelledRow(QWidget* label, QWidget* value, QWidget* action, QWidget* plus, QWidget* minus,
                               qint32 width, qint32 top, qint32 left, qint32 labelWidth, qint32 spacing)
{
    label->resize(labelWidth, label->height());
    value->resize(width - (label->width() + action->width() + plus->width() + minus->width() + 7 * spacing),
                  value->height());
    const qint32 S = spacing;
    return PlaceBand({{label, S}, {value, 2 * S}, {action, S}, {plus, S}, {minus, S}}, left, top + S);
}
