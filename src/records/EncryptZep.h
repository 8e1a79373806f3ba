#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The program's own stream cipher: each byte XOR the key byte, then rotated left by the
// key's length. Complete, but no notebook version selects it.
class EncryptZep {
public:
    QByteArray InternalPsw;          // the key's Mac Roman bytes, hidden between uses
    QByteArray BinaryCryptedStream;  // the result of the last Encode

    void Init(const QString& key);
    QByteArray Encode(const QString& text);
    QByteArray EncodeBytes(QByteArrayView macRoman);
    QString Decode(const QByteArray& block);
    QByteArray DecodeBytes(QByteArrayView block); // the Mac Roman bytes
};
