#pragma once

#include <QtGlobal>

// Bit rotations of 8-bit values, used to keep passwords scrambled in memory.
namespace PswModule {

quint8 RotLeft(quint8 b);
quint8 RotRight(quint8 b);
// Rotate by n mod 8 bits (no rotation for n <= 0).
quint8 RotateLeft(quint8 b, qint32 n);
quint8 RotateRight(quint8 b, qint32 n);

} // namespace PswModule
