#pragma once

// What the two common-path windows share: their frame, their buttons, and the Ok and Cancel
// pair placed at each activation.
#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "texts/TamsaBasicTexts.h"

#include <QDialog>
#include <QPushButton>

namespace CommonPathsDialogs {

// A movable, resizable modal window of this size, hidden; extra adds title-bar buttons.
inline void SetUpFrame(QDialog* d, const char* name, const QString& title, QSize size, Qt::WindowFlags extra)
{
    d->setObjectName(QString::fromLatin1(name));
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | extra);
    d->setWindowTitle(title);
    d->setModal(true);
    d->resize(size);
    d->setMinimumSize(64, 64);
    d->setMaximumSize(32000, 32000);
}

// A push button whose click runs the window's handler.
template <typename W>
QPushButton* Button(W* w, const char* name, QRect place, const QString& caption, void (W::*action)())
{
    auto* b = NamedControl<QPushButton>(w, name, place);
    b->setText(caption);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, w, [w, action] { guarded([&] { (w->*action)(); }); });
    return b;
}

// Captions and heights of Ok and Cancel; Ok at 20 from the left, Cancel level with it and 20
// from the window's right edge.
inline void PlaceOkCancel(QWidget* w, QPushButton* ok, QPushButton* cancel)
{
    for (QPushButton* b : {ok, cancel})
        b->resize(b->width(), TamsaBasic::PBHeight);
    ok->setText(TamsaBasic::StrOk);
    cancel->setText(TamsaBasic::StrCancel);
    ok->move(20, ok->y());
    cancel->move(w->width() - 20 - cancel->width(), ok->y());
}

} // namespace CommonPathsDialogs
