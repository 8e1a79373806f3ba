/*
 * Keeps the program's logo as a small always-visible window that is made once and reached through
 * Outils::Sticker. The sticker takes its picture and shape the first time it shows. A press brings
 * the main and search-results windows forward. A drag goes through MoveSticker, which places the
 * sticker, redraws it and writes the preferences, which read StickerPlace.
 */
#include "links/TSticker.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/OneWindow.h"
#include "mainwindow/MW.h"
#include "search/WindowSearchResults.h"

#include <QBitmap>
#include <utility>

TSticker::TSticker() : OverlayWindow(0, 0, 96, 96)
{
    setObjectName(QStringLiteral("Sticker"));
}

TSticker::~TSticker()
{
    if (Outils::Sticker == this)
        Outils::Sticker = nullptr;
}

void TSticker::SetPictOnShow(const QPixmap* (*picture)())
{
    m_picture = picture;
}

void TSticker::TakePlace(int left, int top)
{
    move(left, top);
    m_placed = true;
}

void TSticker::showEvent(QShowEvent* event)
{
    // std::exchange empties m_picture, so the picture is read on the first showing only; later
    // showings keep the size and mask already set, and a null picture leaves the 96 by 96 default.
    if (const auto picture = std::exchange(m_picture, nullptr)) {
        if (const QPixmap* p = picture()) {
            resize(p->size());
            SetPict(*p);
            SetMask(p->mask());
        }
    }
    OverlayWindow::showEvent(event);
}

namespace {
// A minimised window comes back as it was before, maximised or not.
void bringForward(QWidget& w)
{
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.repaint();
    w.activateWindow();
}
} // namespace

bool TSticker::Event_MouseDown(int, int, int)
{
    guarded(Outils::BringForward);
    return false;
}

bool TSticker::Event_MouseDragged(int, int, int)
{
    guarded([this] {
        const QPoint pointer = MousePosition();
        // 48 is half the default 96 side, so a sticker of that size stays centred under the
        // pointer: a pointer at (500, 300) puts its top-left at (452, 252).
        Outils::MoveSticker(pointer.x() - 48, pointer.y() - 48);
    });
    return true;
}

namespace {
// The lambda points Outils::Sticker at the sticker g_sticker makes; the destructor sets it back to
// null.
OneWindow<TSticker> g_sticker([](TSticker& s) { Outils::Sticker = &s; });
}

TSticker& Outils::MakeSticker()
{
    return g_sticker.Get();
}

void Outils::MoveSticker(qint32 left, qint32 top)
{
    // Sticker is used without a check, so MakeSticker must have run before any drag.
    Sticker->TakePlace(left, top);
    Sticker->UpdateShow();
    app().WritePreferences();
}

void Outils::BringForward()
{
    bringForward(mw());
    WindowSearchResults& results = windowSearchResults();
    if (results.isVisible())
        bringForward(results);
}

QPoint Outils::StickerPlace()
{
    // Until a sticker exists and has been placed, the start values WRLeft and WRTop are returned
    // unchanged.
    return Sticker && Sticker->HasPlace() ? Sticker->pos() : QPoint(WRLeft, WRTop);
}
