#pragma once

#include <QByteArray>
#include <QString>

// The text encoding of every stored string (TamsaBasic.TE): Mac Roman, one byte a character.
namespace MacRoman {

// A character Mac Roman lacks becomes '?'.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(const char* bytes, qsizetype n);
// The text as Mac Roman can hold it (characters it lacks replaced by '?').
QString sanitize(const QString& text);
bool canEncode(QChar c);

} // namespace MacRoman
