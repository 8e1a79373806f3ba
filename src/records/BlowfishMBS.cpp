/*
 * Keys and runs the Blowfish cipher through the libcrypto functions from RequiredLibCrypto. SetKey
 * builds the key schedule that every cipher call reads. The ECB methods check their bounds and
 * pass one block to the shared loop, which handles byte order itself.
 */
#include "records/BlowfishMBS.h"

#include "platform/LibCrypto.h"
#include "platform/MacRoman.h"

#include <QtEndian>

void BlowfishMBS::SetKey(const QString& key)
{
    SetKey(MacRoman::encode(key));
}

void BlowfishMBS::SetKey(const QByteArray& keyBytes)
{
    // It returns before touching the schedule, so Keyed keeps its value.
    if (keyBytes.isEmpty())
        return;
    // A 100-byte key is cut to 72.
    const int n = int(qMin<qsizetype>(keyBytes.size(), kMaxKeyBytes));
    RequiredLibCrypto().bf_set_key(&m_key, n, reinterpret_cast<const uchar*>(keyBytes.constData()));
    m_keyed = true;
}

void BlowfishMBS::EncryptECB(const QByteArray& idata, QByteArray& odata, qsizetype offset) const
{
    // The block must fit both arrays: with 16 bytes, offset 9 needs 17, so nothing happens.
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

namespace {

// The cipher's own round function on every whole block, the big-endian words loaded and
// stored here: one call per buffer instead of one per block.
template <bool encrypt>
void cipherBlocks(const uchar* in, uchar* out, qsizetype n, const BF_KEY& key)
{
    const LibCrypto& lib = RequiredLibCrypto();
    const auto round = encrypt ? lib.bf_encrypt : lib.bf_decrypt;
    BF_LONG d[2];
    // Bytes short of a whole block are left as they were: with n = 20, two blocks are processed
    // and the last 4 bytes stay untouched.
    for (qsizetype k = 0; k + 8 <= n; k += 8) {
        // The round works on two 32-bit words, and big-endian loading keeps the result the same on
        // any host; the whole block is read before it is written, so out may equal in.
        d[0] = qFromBigEndian<quint32>(in + k);
        d[1] = qFromBigEndian<quint32>(in + k + 4);
        round(d, &key);
        qToBigEndian(quint32(d[0]), out + k);
        qToBigEndian(quint32(d[1]), out + k + 4);
    }
}

} // namespace

void BlowfishMBS::EncryptBlocks(const uchar* in, uchar* out, qsizetype n) const
{
    cipherBlocks<true>(in, out, n, m_key);
}

void BlowfishMBS::DecryptBlocks(const uchar* in, uchar* out, qsizetype n) const
{
    cipherBlocks<false>(in, out, n, m_key);
}
