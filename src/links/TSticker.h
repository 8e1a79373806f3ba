#pragma once

#include "platform/OverlayWindow.h"

// The desktop sticker: the program's logo above the other windows. A click brings the main
// window (and a shown search results window) forward; a drag moves it.
class TSticker : public OverlayWindow {
public:
    // 96 by 96 at (0, 0), the size of its picture.
    TSticker();
    ~TSticker() override;

    // The picture is read the first time the sticker shows; the sticker then takes its size
    // and shape.
    void SetPictOnShow(const QPixmap* (*picture)());

    // Puts the sticker at its place on the screen: the start's, or a drag's.
    void TakePlace(int left, int top);
    bool HasPlace() const { return m_placed; }

protected:
    bool Event_MouseDown(int x, int y, int buttons) override;
    bool Event_MouseDragged(int x, int y, int buttons) override;
    void showEvent(QShowEvent* event) override;

private:
    const QPixmap* (*m_picture)() = nullptr;
    bool m_placed = false;
};

namespace Outils {
// The one sticker, from the start that made it until the windows made on first use are released.
inline TSticker* Sticker = nullptr;
// Makes the sticker, hidden, the first time; Sticker names it from then on.
TSticker& MakeSticker();
// The sticker's place on the screen at start.
inline qint32 WRLeft = 0;
inline qint32 WRTop = 0;

// Puts the sticker at (left, top) on the screen and writes the preferences.
void MoveSticker(qint32 left, qint32 top);
// The main window, and the search results window when shown, come back (from minimised too),
// raised and active: a click on the sticker, a later start of the program.
void BringForward();
// The place the preferences keep: the sticker's own once it has one, else the start's.
QPoint StickerPlace();
} // namespace Outils
