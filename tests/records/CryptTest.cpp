/*
 * Checks the cell ciphers and the password-hiding routines. It covers the block cipher against
 * fixed vectors and over whole buffers, the padded source that a cell enciphers, the framing of
 * enciphered and plain cells, a second text encoder, and the byte rotations used to hide
 * passwords. Cell encryption uses the shared cipher keyed by CryptModule::KeyCiphers, so each test
 * that writes or reads an enciphered cell keys it first. The helper encipherBlock both checks that
 * decryption undoes encryption and gives the cipher as hex text for comparison with the tables.
 */
#include "records/BlowfishMBS.h"
#include "records/CryptModule.h"
#include "records/EncryptZep.h"
#include "records/PswModule.h"
#include "records/TCryptedString.h"
#include "records/TPsw.h"
#include "platform/MacRoman.h"
#include "records/NotebookTestSupport.h"

#include <gtest/gtest.h>

using testsupport::fromHex;

namespace {

// Enciphers one block at offset 0 under the key and deciphers it back, failing the test if the
// round trip differs. It returns upper-case hex, the form the case tables are written in.
QByteArray encipherBlock(const QByteArray& key, const QByteArray& block)
{
    BlowfishMBS bf;
    bf.SetKey(key);
    QByteArray out(block.size(), '\0');
    bf.EncryptECB(block, out, 0);
    QByteArray back(block.size(), '\0');
    bf.DecryptECB(out, back, 0);
    EXPECT_EQ(back, block);
    return out.toHex().toUpper();
}

} // namespace

// The keys run from 1 byte ("F0") through 3 bytes to 24 bytes, so keys far shorter than the block
// are covered too.
TEST(Blowfish, PublishedVectors)
{
    struct Case {
        const char* key;
        const char* block;
        const char* cipher;
    };
    const Case cases[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        // Variable key length.
        {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
        {"F0E1D2", "FEDCBA9876543210", "E9C2B70A1BC65CF3"},
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encipherBlock(fromHex(c.key), fromHex(c.block)), QByteArray(c.cipher)) << c.key;
}

// A whole buffer in one call: each block as the published cipher gives it alone, a trailing
// part block left as it was, in place or into another buffer.
TEST(Blowfish, WholeBuffersAreEveryBlockOnItsOwn)
{
    BlowfishMBS bf;
    bf.SetKey(fromHex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677"));
    // The sizes cover empty, shorter than one block, exactly one block, several blocks, and 8005
    // bytes, which is 1000 whole blocks and a 5-byte tail.
    for (qsizetype n : {0, 7, 8, 24, 8 * 1000 + 5}) {
        QByteArray plain(n, Qt::Uninitialized);
        for (qsizetype i = 0; i < n; ++i)
            plain[i] = char(i * 37 + 11);
        // The filler 0x77 stays in any tail byte that no whole block covers. Equality with out
        // then shows that EncryptBlocks leaves the output's tail untouched too.
        QByteArray alone(n, '\x77');
        for (qsizetype k = 0; k + 8 <= n; k += 8)
            bf.EncryptECB(plain, alone, k);

        QByteArray out(n, '\x77');
        bf.EncryptBlocks(reinterpret_cast<const uchar*>(plain.constData()), reinterpret_cast<uchar*>(out.data()), n);
        EXPECT_EQ(out, alone) << n;
        QByteArray inPlace = plain;
        auto* p = reinterpret_cast<uchar*>(inPlace.data());
        bf.EncryptBlocks(p, p, n);
        // n / 8 * 8 is the length of the whole blocks. For 8005 that is 8000, so the last 5 bytes
        // of the in-place buffer must still be the plain bytes.
        EXPECT_EQ(inPlace.left(n / 8 * 8), alone.left(n / 8 * 8)) << n;
        EXPECT_EQ(inPlace.mid(n / 8 * 8), plain.mid(n / 8 * 8)) << n;
        // Deciphering in place restores every byte, the tail included.
        bf.DecryptBlocks(p, p, n);
        EXPECT_EQ(inPlace, plain) << n;
    }
}

TEST(Blowfish, KeyTextIsMacRomanAndCutAt72Bytes)
{
    const QByteArray block = fromHex("FEDCBA9876543210");
    // "\u00e9" is 0x8E in Mac Roman: the key text gives the same cipher as those bytes.
    EXPECT_EQ(encipherBlock(QByteArray("S\x8E"), block), [&] {
        BlowfishMBS bf;
        bf.SetKey(QStringLiteral("S\u00e9"));
        QByteArray out(8, '\0');
        bf.EncryptECB(block, out, 0);
        return out.toHex().toUpper();
    }());
    // The key is bytes 1 to 72. Appending "extra" must not change the cipher while dropping to 71
    // bytes must, so exactly 72 key bytes count.
    QByteArray key72;
    for (int i = 1; i <= 72; ++i)
        key72.append(char(i));
    EXPECT_EQ(encipherBlock(key72 + "extra", block), encipherBlock(key72, block));
    EXPECT_NE(encipherBlock(key72.left(71), block), encipherBlock(key72, block));
}

TEST(Blowfish, EmptyKeyKeysNothing)
{
    BlowfishMBS bf;
    // An empty key text leaves the cipher unkeyed instead of keying it with nothing.
    bf.SetKey(QString());
    EXPECT_FALSE(bf.Keyed());
}

TEST(PaddedSource, Table)
{
    struct Case {
        QString text;
        int block;
        QByteArray padded;
    };
    // The padded form is a ten-digit zero-filled character count, then the Mac Roman bytes, then
    // '@' up to a multiple of the block. For example, "abcdefg" is 10 + 7 = 17 bytes, rounded up
    // to 24 for block 8 and 32 for block 16. The empty text is 10 bytes, rounded up to 16.
    const Case cases[] = {
        {QString(), 8, "0000000000@@@@@@"},
        {QStringLiteral("abc"), 8, "0000000003abc@@@"},
        {QStringLiteral("abc"), 16, "0000000003abc@@@"},
        {QStringLiteral("abcdef"), 8, "0000000006abcdef"},
        {QStringLiteral("abcdef"), 16, "0000000006abcdef"},
        {QStringLiteral("abcdefg"), 8, "0000000007abcdefg@@@@@@@"},
        {QStringLiteral("abcdefg"), 16, "0000000007abcdefg@@@@@@@@@@@@@@@"},
        {QStringLiteral("\u00e9t\u00e9"), 8, "0000000003\x8Et\x8E@@@"},
        // lengths of several digits, zeros among them
        {QString(10, u'x'), 8, "0000000010" + QByteArray(10, 'x') + "@@@@"},
        {QString(1000, u'x'), 8, "0000001000" + QByteArray(1000, 'x') + "@@@@@@"},
        {QString(123456, u'x'), 8, "0000123456" + QByteArray(123456, 'x') + "@@@@@@"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCryptedString(c.text).CreatePaddedSource(c.block), c.padded) << c.text.toStdString();
}

TEST(CellCipher, RoundTripsAndFraming)
{
    CryptModule::KeyCiphers(QStringLiteral("key"));
    const QString texts[] = {QString(), QStringLiteral("abc"), QStringLiteral("ends with @@"),
                             QStringLiteral("caf\u00e9 \u2122 na\u00efve"), QString(300, u'x'),
                             QStringLiteral("line\rbreak")};
    for (const QString& t : texts) {
        BinaryStream out;
        TCryptedString(t).CryptAndWrite(out);
        BinaryStream in(out.Data());
        // The frame is a 32-bit length followed by that many cipher bytes. The length is a whole
        // number of 8-byte blocks and at least 16, since even the empty text pads to 16.
        const qint32 m = in.ReadInt32();
        EXPECT_EQ(m % 8, 0);
        EXPECT_GE(m, 16);
        EXPECT_EQ(m + 4, out.Data().size());
        // A second stream starts from the beginning again, because in has already consumed the
        // length.
        BinaryStream again(out.Data());
        TCryptedString back;
        ASSERT_TRUE(back.ReadAndDecrypt(again));
        EXPECT_EQ(back.StrOriginal(), t);
    }
}

TEST(CellCipher, EqualBlocksGiveEqualCipherBlocks)
{
    CryptModule::KeyCiphers(QStringLiteral("key"));
    // "0000000022" + 22 characters: bytes 8..15 and 16..23 are both "xxxxxxxx".
    const QByteArray c = TCryptedString(QString(22, u'x')).CryptString();
    // Each block is enciphered alone, so equal plain blocks give equal cipher blocks. The same
    // text enciphered twice also gives the same bytes.
    EXPECT_EQ(c.mid(16, 8), c.mid(24, 8));
    EXPECT_EQ(TCryptedString(QStringLiteral("same")).CryptString(), TCryptedString(QStringLiteral("same")).CryptString());
}

TEST(CellCipher, NoCipherBytesOrNoKeyGiveTheEmptyText)
{
    TCryptedString cell;
    cell.DecryptString(QByteArray()); // no cipher object yet: unchanged
    EXPECT_EQ(cell.StrOriginal(), QString());
    // A fresh cell enciphers to no bytes at all.
    EXPECT_TRUE(TCryptedString(QStringLiteral("x")).CryptString().isEmpty());

    CryptModule::KeyCiphers(QStringLiteral("key"));
    // A frame whose length is zero reads as a success with the empty text.
    BinaryStream zero(fromHex("00000000"));
    ASSERT_TRUE(cell.ReadAndDecrypt(zero));
    EXPECT_EQ(cell.StrOriginal(), QString());
}

TEST(CellCipher, LengthPrefixRules)
{
    struct Case {
        QByteArray source;
        QString text;
    };
    // The first ten bytes must all be digits to give a count. The text is that many bytes after
    // them, decoded from Mac Roman and cut short at the end of the source. So
    // "0000000013abcdefghijklm@@@" keeps the 13 letters and drops the three '@'.
    const Case cases[] = {
        {"0000000003abc@@@", QStringLiteral("abc")},
        {"0000000009abc@@@", QStringLiteral("abc@@@")}, // count beyond the source: all of it
        {"x000000003abc@@@", QString()},                 // no leading digit: 0
        {"000000003", QString()},                         // shorter than ten
        {"0000000002\x8E\x8F", QStringLiteral("\u00e9\u00e8")},
        {"0000000013abcdefghijklm@@@", QStringLiteral("abcdefghijklm")},
        {"0000100000abc", QStringLiteral("abc")},
        {"00000000x3abc@@@", QString()}, // a non-digit ends the count
        {"0000000 03abc@@@", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCryptedString::RemoveLengthPrefix(c.source.constData(), c.source.size()), c.text);
}

TEST(PlainCell, Framing)
{
    BinaryStream out;
    TCryptedString(QStringLiteral("abc")).WriteBin(out);
    TCryptedString().WriteBin(out);
    TCryptedString(QStringLiteral("\u00e9")).WriteBin(out);
    // A plain cell is a big-endian 32-bit byte count followed by its Mac Roman bytes, with no
    // padding. The empty cell is just a zero count.
    EXPECT_EQ(out.Data(), fromHex("00000003616263" "00000000" "000000018E"));
}

// Short texts live in the cell, longer ones in a counted buffer: copies, moves and new texts
// never show in another cell.
TEST(PlainCell, CopiesAndMovesKeepTheirOwnText)
{
    // The sizes run from empty through 15 and 16 to 300, so both the short form held in the cell
    // and the long buffered form are copied and moved.
    for (qsizetype n : {0, 1, 15, 16, 300}) {
        QByteArray bytes(n, '\0');
        // The bytes count down from 0xFF, so every non-empty size includes high bytes that decode
        // to non-ASCII characters.
        for (qsizetype i = 0; i < n; ++i)
            bytes[i] = char(0xFF - i % 256);
        TCryptedString a;
        a.SetBytes(bytes);
        EXPECT_EQ(a.Size(), n);
        EXPECT_EQ(a.Bytes(), bytes) << n;
        TCryptedString copy = a;
        TCryptedString moved = std::move(a);
        // A cell that has been moved from is left empty.
        EXPECT_TRUE(a.IsEmpty());
        EXPECT_EQ(moved.Bytes(), bytes) << n;
        copy.Set(QStringLiteral("other"));
        EXPECT_EQ(moved.Bytes(), bytes) << n;
        copy = moved;
        moved = TCryptedString();
        EXPECT_EQ(copy.Bytes(), bytes) << n;
        const TCryptedString& same = copy;
        // Assigning a cell to itself must keep its text.
        copy = same;
        EXPECT_EQ(copy.StrOriginal(), MacRoman::decode(bytes)) << n;
    }
}

TEST(PlainCell, SetReplacesWhatMacRomanLacks)
{
    // A character with no Mac Roman byte is stored as '?'.
    TCryptedString c(QStringLiteral("a\u4e2db"));
    EXPECT_EQ(c.StrOriginal(), QStringLiteral("a?b"));
}

TEST(EncryptZep, RoundTripAndKeyStaysHidden)
{
    EncryptZep z;
    // Init keeps the key in InternalPsw in a hidden form rather than as its Mac Roman bytes.
    // Encode and Decode must leave that form unchanged.
    z.Init(QStringLiteral("k\u00e9y"));
    const QByteArray hidden = z.InternalPsw;
    EXPECT_NE(hidden, QByteArray("k\x8Ey"));
    const QString text = QStringLiteral("Some text \u00e9@");
    const QByteArray block = z.Encode(text);
    // The encoded block holds one byte per character.
    EXPECT_EQ(block.size(), text.size());
    EXPECT_EQ(z.InternalPsw, hidden);
    EXPECT_EQ(z.Decode(block), text);
    EXPECT_EQ(z.InternalPsw, hidden);
    EXPECT_TRUE(z.Encode(QString()).isEmpty());
}

TEST(Hiding, Rotations)
{
    using namespace PswModule;
    // The count is taken modulo 8 within one byte. For example, 129 is 0x81, and rotating it left
    // by one carries the top bit to the bottom, giving 3. Counts of 8 and 0 change nothing, and 9
    // acts as 1.
    EXPECT_EQ(RotateLeft(129, 1), 3);
    EXPECT_EQ(RotateRight(3, 1), 129);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(RotateLeft(quint8(b), 8), b);
        EXPECT_EQ(RotateLeft(quint8(b), 0), b);
        EXPECT_EQ(RotateLeft(quint8(b), 9), RotateLeft(quint8(b), 1));
        EXPECT_EQ(RotateRight(RotateLeft(quint8(b), 5), 5), b);
    }
    struct Case {
        quint8 byte, left, right;
    };
    const Case cases[] = {
        {0x00, 0x00, 0x00}, {0x01, 0x02, 0x80}, {0x80, 0x01, 0x40}, {0x81, 0x03, 0xC0},
        {0xA5, 0x4B, 0xD2}, {0x7F, 0xFE, 0xBF}, {0xFF, 0xFF, 0xFF},
    };
    // RotLeft and RotRight rotate by one bit, as the table shows: 0x81 gives 0x03 to the left and
    // 0xC0 to the right.
    for (const Case& c : cases) {
        EXPECT_EQ(RotLeft(c.byte), c.left) << int(c.byte);
        EXPECT_EQ(RotRight(c.byte), c.right) << int(c.byte);
    }
}

TEST(Hiding, HiddenForms)
{
    QByteArray abc("abc");
    CryptModule::HidePsw(abc);
    EXPECT_EQ(abc, QByteArray("\xC2\x89\x1B"));
    CryptModule::ShowPsw(abc);
    EXPECT_EQ(abc, QByteArray("abc"));

    QByteArray sixteen("abcdefghijklmnop");
    QByteArray hidden = sixteen;
    CryptModule::HidePsw(hidden);
    // In a 16-byte text, HidePsw leaves bytes 7 and 15 as they were.
    EXPECT_EQ(hidden[7], sixteen[7]);
    EXPECT_EQ(hidden[15], sixteen[15]);

    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    QByteArray round = all;
    CryptModule::HidePsw(round);
    // Across all 256 byte values, hiding changes the bytes and showing restores them exactly.
    EXPECT_NE(round, all);
    CryptModule::ShowPsw(round);
    EXPECT_EQ(round, all);
}

TEST(Hiding, TPswHideAndShowAreIdempotent)
{
    TPsw p;
    p.Str = "secret";
    // The Hidden flag makes a second HidePsw do nothing. Likewise a second ShowPsw does not change
    // the shown text.
    p.HidePsw();
    const QByteArray once = p.Str;
    p.HidePsw();
    EXPECT_EQ(p.Str, once);
    EXPECT_TRUE(p.Hidden);
    p.ShowPsw();
    p.ShowPsw();
    EXPECT_EQ(p.Str, QByteArray("secret"));
    EXPECT_FALSE(p.Hidden);

    TPsw empty;
    // An empty password is still marked Hidden.
    empty.HidePsw();
    EXPECT_TRUE(empty.Hidden);
    EXPECT_TRUE(empty.Str.isEmpty());
}

TEST(Hiding, MarkerIsHiddenAnd26Characters)
{
    // SetMarker stores the marker already hidden. The checks run on a shown copy, so the shared
    // marker itself stays hidden.
    CryptModule::SetMarker();
    EXPECT_TRUE(CryptModule::CurrentMarker.Hidden);
    TPsw shown = CryptModule::CurrentMarker;
    shown.ShowPsw();
    ASSERT_EQ(shown.Str.size(), 26);
    for (char c : shown.Str)
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E);
}
