#include "records/PswModule.h"

namespace PswModule {

quint8 RotLeft(quint8 b)
{
    return quint8((b << 1) | (b >> 7));
}

quint8 RotRight(quint8 b)
{
    return quint8((b >> 1) | (b << 7));
}

quint8 RotateLeft(quint8 b, qint32 n)
{
    const qint32 k = n % 8;
    return k <= 0 ? b : quint8((b << k) | (b >> (8 - k)));
}

quint8 RotateRight(quint8 b, qint32 n)
{
    const qint32 k = n % 8;
    return k <= 0 ? b : quint8((b >> k) | (b << (8 - k)));
}

} // namespace PswModule
