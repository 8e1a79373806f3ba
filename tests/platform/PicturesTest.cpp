#include "platform/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolButton>
#include <QImageReader>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// A BMP file: the 40-byte header, then rows padded to 4 bytes, in the order given.
QByteArray bmp(qint32 width, qint32 height, quint16 bits, const QList<QByteArray>& rows, quint32 compression = 0)
{
    QByteArray pixels;
    for (QByteArray row : rows) {
        row.resize((row.size() + 3) & ~3, '\0');
        pixels += row;
    }
    QByteArray b(54, '\0');
    auto put32 = [&b](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    auto put16 = [&b](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, quint32(54 + pixels.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, bits);
    put32(30, compression);
    put32(34, quint32(pixels.size()));
    put32(38, 2835);
    put32(42, 3780);
    return b + pixels;
}

QByteArray bgr(std::initializer_list<int> bytes)
{
    QByteArray row;
    for (int v : bytes)
        row.append(char(v));
    return row;
}

} // namespace

// Whatever the BMP, its picture is the one Qt's own reader makes of it.
TEST(Pictures, ABmpIsThePictureQtReadsFromIt)
{
    const QList<QByteArray> twoRows = {bgr({0, 0, 255, 0, 255, 0, 255, 0, 0}), bgr({10, 20, 30, 40, 50, 60, 70, 80, 90})};
    struct Row {
        const char* what;
        QByteArray file;
        bool readable;
        bool samePixels = true; // Qt leaves the pixels of a short file unset
    };
    const Row rows[] = {
        {"bottom-up, rows padded", bmp(3, 2, 24, twoRows), true},
        {"top-down", bmp(3, -2, 24, twoRows), true},
        {"one pixel", bmp(1, 1, 24, {bgr({1, 2, 3})}), true},
        {"32 bits a pixel (Qt reads it)", bmp(1, 1, 32, {bgr({1, 2, 3, 0})}), true},
        {"compressed (Qt's to judge)", bmp(3, 2, 24, twoRows, 1), false},
        {"pixels cut short (Qt reads what there is)", bmp(3, 2, 24, twoRows).left(60), true, false},
        {"not a BMP", QByteArray("GIF89a and more bytes than a header holds, fifty-four at least....."), false},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString path = dir.filePath(QStringLiteral("picture.bmp"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(r.file);
        f.close();
        const QImage mine = ReadPicture(path);
        const QImage qts = QImageReader(path, "bmp").read();
        EXPECT_EQ(mine.isNull(), !r.readable);
        EXPECT_EQ(mine.size(), qts.size());
        EXPECT_EQ(mine.format(), qts.format());
        if (r.samePixels)
            EXPECT_EQ(mine, qts);
        if (r.readable)
            EXPECT_EQ(mine.dotsPerMeterX(), qts.dotsPerMeterX());
    }
    const QString bundled = QStringLiteral(ZEPH_SOURCE_RESOURCES_DIR "/IconeSaveAs.bmp");
    const QImage saveAs = ReadPicture(bundled);
    EXPECT_FALSE(saveAs.isNull());
    EXPECT_EQ(saveAs, QImageReader(bundled, "bmp").read());
    EXPECT_TRUE(ReadPicture(dir.filePath(QStringLiteral("absent.bmp"))).isNull());
}

// Only a regular file of a picture's size is read: a fifo (never written to) would block, a link
// to an endless device never end, a file past the bound is not read at all. Each gives no
// picture, in every format.
TEST(Pictures, WhatIsNoPictureFileGivesNoPicture)
{
    const QString bundled = QStringLiteral(ZEPH_SOURCE_RESOURCES_DIR "/");
    struct Case {
        const char* kind;
        std::function<bool(const QString&)> make;
    };
    const Case cases[] = {
        {"fifo", [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"link to /dev/zero", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }},
        {"past the bound, its head a real picture",
         [&bundled](const QString& p) {
             if (!QFile::copy(bundled + QFileInfo(p).fileName(), p))
                 return false;
             QFile f(p);
             return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && f.resize(qint64(65) << 20);
         }},
    };
    for (const char* name : {"IconeSaveAs.bmp", "Zephlorium_96x96.tif", "Icon128.jpg"}) {
        ASSERT_FALSE(ReadPicture(bundled + name).isNull()) << name;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + ", " + name);
            QTemporaryDir in;
            const QString path = in.filePath(QString::fromUtf8(name));
            ASSERT_TRUE(c.make(path));
            EXPECT_TRUE(ReadPicture(path).isNull());
        }
    }
}

// The extension button's icons, read late, are the base style's own in either direction;
// the other standard icons come from the base style unchanged.
TEST(Pictures, TheDeferredExtensionIconsAreTheBaseStylesOwn)
{
    DeferredExtensionIconStyle style;
    const std::unique_ptr<QStyle> base(QStyleFactory::create(style.baseStyle()->name()));
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                            QStyle::SP_MessageBoxWarning}) {
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(int(icon) * 10 + int(direction));
            QStyleOption option;
            option.direction = direction;
            const QIcon late = style.standardIcon(icon, &option);
            const QIcon own = base->standardIcon(icon, &option);
            EXPECT_FALSE(late.isNull());
            EXPECT_EQ(late.pixmap(16).toImage(), own.pixmap(16).toImage());
            EXPECT_EQ(late.actualSize(QSize(64, 64)), own.actualSize(QSize(64, 64)));
            const QIcon copy = late; // a copy draws the same
            EXPECT_EQ(copy.pixmap(QSize(16, 16), 2.0).toImage(), own.pixmap(QSize(16, 16), 2.0).toImage());
        }
    }
}

// The program's style is the deferring one.
TEST(Pictures, TheProgramDrawsWithTheDeferringStyle)
{
    EXPECT_NE(dynamic_cast<DeferredExtensionIconStyle*>(QApplication::style()), nullptr);
}

// A menu bar too narrow for its menus shows its extension button with the base style's icon.
TEST(Pictures, AnOverflowingMenuBarShowsTheExtensionIcon)
{
    QMenuBar bar;
    for (const char* title : {"File", "Edit", "Tools", "Help", "Window", "More"})
        bar.addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("item"));
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    QApplication::processEvents();
    auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    auto* program = dynamic_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(program->baseStyle()->name()));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(button->icon().pixmap(16).toImage(),
              base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar).pixmap(16).toImage());
}
