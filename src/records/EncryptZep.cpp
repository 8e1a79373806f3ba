/*
 * Encodes and decodes bytes with a key kept hidden, shown only for the time of each call and
 * hidden again afterwards.
 */
#include "records/EncryptZep.h"

#include "platform/MacRoman.h"
#include "records/CryptModule.h"
#include "records/PswModule.h"

void EncryptZep::Init(const QString& key)
{
    InternalPsw = MacRoman::encode(key);
    CryptModule::HidePsw(InternalPsw);
}

QByteArray EncryptZep::Encode(const QString& text)
{
    return EncodeBytes(MacRoman::encode(text));
}

QByteArray EncryptZep::EncodeBytes(QByteArrayView src)
{
    CryptModule::ShowPsw(InternalPsw);
    // Read after the key is shown: with a 3-byte key, byte i is XORed with key byte i mod 3, then
    // rotated left by 3.
    const qsizetype L = InternalPsw.size();
    QByteArray out = src.toByteArray();
    // An empty key leaves the output a plain copy of the input.
    for (qsizetype i = 0; i < src.size() && L > 0; ++i) {
        const quint8 x = quint8(src[i]) ^ quint8(InternalPsw[i % L]);
        out[i] = char(PswModule::RotateLeft(x, qint32(L)));
    }
    CryptModule::HidePsw(InternalPsw);
    BinaryCryptedStream = out;
    return out;
}

QString EncryptZep::Decode(const QByteArray& block)
{
    return MacRoman::decode(DecodeBytes(block));
}

QByteArray EncryptZep::DecodeBytes(QByteArrayView block)
{
    CryptModule::ShowPsw(InternalPsw);
    const qsizetype L = InternalPsw.size();
    QByteArray plain = block.toByteArray();
    for (qsizetype i = 0; i < block.size() && L > 0; ++i)
        plain[i] = char(PswModule::RotateRight(quint8(block[i]), qint32(L)) ^ quint8(InternalPsw[i % L]));
    CryptModule::HidePsw(InternalPsw);
    return plain;
}
