#pragma once

#include <QByteArray>

// A value kept scrambled in memory and shown only for the moment of its use.
// Str holds Mac Roman bytes: the plain form when Hidden is false, the hidden form otherwise.
class TPsw {
public:
    QByteArray Str;
    bool Hidden = false;

    // Each acts only when the value is in the other form, so calling twice is harmless.
    void HidePsw();
    void ShowPsw();
    void Set(const TPsw& other);

    // Stores a plain value and hides it.
    void SetHidden(const QByteArray& plain);
    // Empty text, not hidden.
    void Clear();
};
