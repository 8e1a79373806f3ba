#include "records/BlowfishMBS.h"

#include "platform/MacRoman.h"

void BlowfishMBS::SetKey(const QString& key)
{
    SetKey(MacRoman::encode(key));
}

void BlowfishMBS::SetKey(const QByteArray& keyBytes)
{
    if (keyBytes.isEmpty())
        return;
    const int n = int(qMin<qsizetype>(keyBytes.size(), kMaxKeyBytes));
    BF_set_key(&m_key, n, reinterpret_cast<const uchar*>(keyBytes.constData()));
    m_keyed = true;
}

void BlowfishMBS::EncryptECB(const QByteArray& idata, QByteArray& odata, qsizetype offset) const
{
    if (offset < 0 || offset + 8 > idata.size() || offset + 8 > odata.size())
        return;
    EncryptBlocks(reinterpret_cast<const uchar*>(idata.constData()) + offset,
                  reinterpret_cast<uchar*>(odata.data()) + offset, 8);
}

void BlowfishMBS::DecryptECB(const QByteArray& idata, QByteArray& odata, qsizetype offset) const
{
    if (offset < 0 || offset + 8 > idata.size() || offset + 8 > odata.size())
        return;
    DecryptBlocks(reinterpret_cast<const uchar*>(idata.constData()) + offset,
                  reinterpret_cast<uchar*>(odata.data()) + offset, 8);
}

void BlowfishMBS::EncryptBlocks(const uchar* in, uchar* out, qsizetype n) const
{
    for (qsizetype k = 0; k + 8 <= n; k += 8)
        BF_ecb_encrypt(in + k, out + k, &m_key, BF_ENCRYPT);
}

void BlowfishMBS::DecryptBlocks(const uchar* in, uchar* out, qsizetype n) const
{
    for (qsizetype k = 0; k + 8 <= n; k += 8)
        BF_ecb_encrypt(in + k, out + k, &m_key, BF_DECRYPT);
}
