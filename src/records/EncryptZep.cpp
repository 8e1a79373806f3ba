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
    CryptModule::ShowPsw(InternalPsw);
    const QByteArray src = MacRoman::encode(text);
    const qsizetype L = InternalPsw.size();
    QByteArray out(src.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < src.size() && L > 0; ++i) {
        const quint8 x = quint8(src[i]) ^ quint8(InternalPsw[i % L]);
        out[i] = char(PswModule::RotateLeft(x, qint32(L)));
    }
    if (L == 0)
        out = src;
    CryptModule::HidePsw(InternalPsw);
    BinaryCryptedStream = out;
    return out;
}

QString EncryptZep::Decode(const QByteArray& block)
{
    CryptModule::ShowPsw(InternalPsw);
    const qsizetype L = InternalPsw.size();
    QByteArray plain(block.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < block.size() && L > 0; ++i)
        plain[i] = char(PswModule::RotateRight(quint8(block[i]), qint32(L)) ^ quint8(InternalPsw[i % L]));
    if (L == 0)
        plain = block;
    CryptModule::HidePsw(InternalPsw);
    return MacRoman::decode(plain);
}
