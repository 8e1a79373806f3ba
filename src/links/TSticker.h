#pragma once

#include "platform/OverlayWindow.h"

// The desktop sticker: the program's logo above the other windows. A click brings the main
// window (and a shown search results window) forward; a drag moves it.
class TSticker : public OverlayWindow {
public:
    TSticker(int left, int top, int width, int height);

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
// The one sticker, made at start.
inline TSticker* Sticker = nullptr;
// The sticker's place on the screen at start.
inline qint32 WRLeft = 0;
inline qint32 WRTop = 0;

// Puts the sticker at (left, top) on the screen and writes the preferences.
void MoveSticker(qint32 left, qint32 top);
// The place the preferences keep: the sticker's own once it has one, else the start's.
QPoint StickerPlace();
} // namespace Outils
