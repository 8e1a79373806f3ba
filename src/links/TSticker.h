#pragma once

#include <QWidget>

// The desktop sticker: a borderless picture window (its picture comes with the drawer).
class TSticker : public QWidget {
public:
    TSticker() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) { setObjectName(QStringLiteral("Sticker")); }
    void Hide() { hide(); }
};

namespace Outils {
// The one sticker, made at start.
inline TSticker* Sticker = nullptr;
// The sticker's place on the screen.
inline qint32 WRLeft = 0;
inline qint32 WRTop = 0;
} // namespace Outils
