#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The text encoding of every stored string (TamsaBasic.TE): Mac Roman, one byte a character.
// One 256-entry table gives the character of each byte; encoding looks the same table up.
namespace MacRoman {

// The character of a byte.
char16_t toUnicode(unsigned char byte);
// The byte of a character; '?' for one Mac Roman lacks.
char fromUnicode(char16_t c);

// A character Mac Roman lacks becomes '?' (a surrogate pair: one '?').
QByteArray encode(QStringView text);
inline QByteArray encode(const QString& text) { return encode(QStringView(text)); }
QString decode(QByteArrayView bytes);
inline QString decode(const QByteArray& bytes) { return decode(QByteArrayView(bytes)); }
inline QString decode(const char* bytes, qsizetype n) { return decode(QByteArrayView(bytes, n)); }
// The text as Mac Roman can hold it (characters it lacks replaced by '?').
QString sanitize(const QString& text);
bool canEncode(QChar c);

} // namespace MacRoman
