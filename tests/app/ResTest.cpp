/*
 * Tests check the resource files in the source tree: their image format and size, the greyness of
 * the disabled forms, the sticker's transparency, and the sound file signatures. They also test
 * the Res accessors that load those files from the bundle's resources folder. Each accessor keeps
 * its object for the run and counts its file reads in Res::Lookups. A picture that is missing or
 * unreadable gives null and is looked for again until it loads. A missing sound gives null and is
 * not looked for again. Because the objects are kept per run, the Res.* cases each need a process
 * of their own.
 */
#include "app/Res.h"
#include "platform/Bundle.h"
#include "support/FreshState.h"
#include "support/Recorders.h"

#include <QBitmap>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each accessor loads its file once per run: each case needs a run of its own.
static const bool ownProcess = NeedsOwnProcess("Res.*");

namespace {

// One accessor with its file name, the format name QImageReader reports for that file, and the
// expected pixel size.
struct PictureCase {
    const QPixmap* (*get)();
    const char* file;
    const char* format;
    int width;
    int height;
};

const PictureCase kPictures[] = {
    {Res::ArrowRightOrange22x22, "ArrowRightOrange22x22.jpg", "jpeg", 22, 22},
    {Res::Copy22x22, "Copy22x22.jpg", "jpeg", 22, 22},
    {Res::FileNew32x32, "FileNew32x32.jpg", "jpeg", 32, 32},
    {Res::FileOpen32x32, "FileOpen32x32.jpg", "jpeg", 32, 32},
    {Res::IconePublic32x32, "Icone Public32x32.jpg", "jpeg", 32, 32},
    {Res::IconeSaveAs, "IconeSaveAs.bmp", "bmp", 32, 32},
    {Res::IconeTouch20x20, "IconeTouch20x20.jpg", "jpeg", 20, 20},
    {Res::IconeUnLocked, "IconeUnLocked.jpg", "jpeg", 32, 32},
    {Res::IconStop48x48, "IconStop48x48.jpg", "jpeg", 48, 48},
    {Res::IconeSave, "IconeSave.jpg", "jpeg", 32, 32},
    {Res::IconeSaveDisabled, "IconeSave32x32Disabled.jpg", "jpeg", 32, 32},
    {Res::IconeTouchDataBase20x20, "IconeTouchDataBase20x20.jpg", "jpeg", 20, 20},
    {Res::IconeUntouch20x20, "IconeUntouch20x20.jpg", "jpeg", 20, 20},
    {Res::Moins14x15, "Moins14x15.jpg", "jpeg", 14, 15},
    {Res::NewPlus32x32, "NewPlus32x32.jpg", "jpeg", 32, 32},
    {Res::Plus24x15, "Plus24x15.jpg", "jpeg", 24, 15},
    {Res::Sites22x22, "Sites22x22.jpg", "jpeg", 22, 22},
    {Res::Update32x32, "Update32x32.jpg", "jpeg", 32, 32},
    {Res::Voir22x22, "Voir22x22.jpg", "jpeg", 22, 22},
    {Res::NewPlusDisabled32x32, "NewPlusDisabled32x32.jpg", "jpeg", 32, 32},
    {Res::IconePrivate32x32, "Icone Private32x32.jpg", "jpeg", 32, 32},
    {Res::IconeLockedRed, "IconeLockedRed.jpg", "jpeg", 32, 32},
    {Res::IconeLocked, "IconeLocked.jpg", "jpeg", 32, 32},
    {Res::IconeClock32x32, "IconeClock32x32.jpg", "jpeg", 32, 32},
    {Res::IconeArret32x32, "IconeArret32x32.jpg", "jpeg", 32, 32},
    {Res::GetHelp32x32, "GetHelp32x32.jpg", "jpeg", 32, 32},
    {Res::Preferences32x32, "Preferences32x32.jpg", "jpeg", 32, 32},
    {Res::Find, "Find.jpg", "jpeg", 32, 32},
    {Res::Printer32x32, "Printer32x32.jpg", "jpeg", 32, 32},
    {Res::Printer32x32Disabled, "Printer32x32Disabled.jpg", "jpeg", 32, 32},
    {Res::Icon128, "Icon128.jpg", "jpeg", 128, 128},
    {Res::Zephlorium_96x96, "Zephlorium_96x96.tif", "tiff", 96, 96},
};

// One sound accessor with its file name in the resources folder.
struct SoundCase {
    const Res::BundleSound* (*get)();
    const char* file;
};

const SoundCase kSounds[] = {
    {Res::click, "click.wav"},
    {Res::Clank, "Clank.mp3"},
};

QString sourceFile(const char* file)
{
    // The macro is a string literal joined to "/" at compile time, so this reads the source tree
    // and not the bundle.
    return QStringLiteral(ZEPH_SOURCE_RESOURCES_DIR "/") + QString::fromUtf8(file);
}

bool copyIn(const char* file, const QTemporaryDir& dir)
{
    // Copies from the source tree into the temporary folder. QFile::copy returns false if the
    // target already exists.
    return QFile::copy(sourceFile(file), dir.filePath(QString::fromUtf8(file)));
}

QByteArray head(const QString& path, int n)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, so a missing file fails the comparisons
    // instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// The most colourful pixel's saturation, 0..255.
int maxSaturation(const QImage& image)
{
    // Grey pixels have a saturation of 0, so an all-grey image returns a small value.
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, QColor(image.pixel(x, y)).hsvSaturation());
    return most;
}

} // namespace

TEST(ResFiles, EveryFileIsThereWithItsFormatAndSize)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        QImageReader reader(sourceFile(c.file));
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        EXPECT_EQ(reader.size(), QSize(c.width, c.height));
        EXPECT_FALSE(reader.read().isNull()) << qPrintable(reader.errorString());
    }
    // A WAV file starts with "RIFF", and bytes 8 to 11 hold "WAVE".
    EXPECT_EQ(head(sourceFile("click.wav"), 12).mid(8), "WAVE");
    EXPECT_TRUE(head(sourceFile("click.wav"), 4) == "RIFF");
    const QByteArray mp3 = head(sourceFile("Clank.mp3"), 3);
    ASSERT_EQ(mp3.size(), 3);
    // An MP3 starts either with an ID3 tag or with a frame sync: 0xFF, then a byte whose top three
    // bits are set.
    EXPECT_TRUE(mp3 == "ID3" || (quint8(mp3[0]) == 0xFF && (quint8(mp3[1]) & 0xE0) == 0xE0));
}

TEST(ResFiles, DisabledFormsAreGreyAndTheirEnabledFormsAreNot)
{
    const char* pairs[][2] = {{"IconeSave.jpg", "IconeSave32x32Disabled.jpg"},
                              {"NewPlus32x32.jpg", "NewPlusDisabled32x32.jpg"},
                              {"Printer32x32.jpg", "Printer32x32Disabled.jpg"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[1]);
        // The enabled form must have a pixel above 100 on the 0..255 scale, and every pixel of the
        // disabled form must stay below 30.
        EXPECT_GT(maxSaturation(QImage(sourceFile(pair[0]))), 100);
        EXPECT_LT(maxSaturation(QImage(sourceFile(pair[1]))), 30);
    }
}

TEST(ResFiles, TheStickerPictureIsTransparentAroundItsShape)
{
    const QPixmap* sticker = Res::Zephlorium_96x96();
    ASSERT_NE(sticker, nullptr);
    ASSERT_TRUE(sticker->hasAlphaChannel());
    const QImage image = sticker->toImage();
    // On the 96x96 sticker, the corners (0,0) and (95,0) are fully transparent and the centre
    // (48,48) is opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(95, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(48, 48)), 255);
    const QImage mask = sticker->mask().toImage();
    // The mask built from the alpha channel must tell a corner from the centre.
    EXPECT_NE(mask.pixelIndex(0, 0), mask.pixelIndex(48, 48));
}

TEST(Res, EachAccessorKeepsItsObjectAndReadsItsFileOnce)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        // The same pointer is returned twice and Lookups stays at 1, so the second call did not
        // read the file again.
        const QPixmap* first = c.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(c.get(), first);
        EXPECT_EQ(first->size(), QSize(c.width, c.height));
        EXPECT_EQ(Res::Lookups(QString::fromUtf8(c.file)), 1);
    }
    for (const SoundCase& c : kSounds) {
        SCOPED_TRACE(c.file);
        const Res::BundleSound* first = c.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(c.get(), first);
        // A sound's path is the resources folder string followed by its file name.
        EXPECT_EQ(first->Path(), Bundle::ResourcesFolder() + QString::fromUtf8(c.file));
        EXPECT_EQ(Res::Lookups(QString::fromUtf8(c.file)), 1);
    }
}

TEST(Res, SoundsPlayTheirBundleFileThroughTheSoundService)
{
    // Played records the file names in call order and keeps repeats.
    Res::Play(Res::click());
    Res::Play(Res::Clank());
    Res::Play(Res::click());
    EXPECT_EQ(testSound().Played, QStringList({"click.wav", "Clank.mp3", "click.wav"}));
}

TEST(Res, AMissingPictureIsLookedForAgainUntilItLoads)
{
    // This needs a fresh run, because a picture already loaded would never be looked up again.
    ASSERT_EQ(Res::Lookups("IconStop48x48.jpg"), 0) << "loaded before the test";
    QTemporaryDir dir;
    Bundle::SetResourcesFolderForTests(dir.path());

    EXPECT_EQ(Res::IconStop48x48(), nullptr);
    EXPECT_EQ(Res::IconStop48x48(), nullptr);
    // Each failed call is a lookup: two misses give 2.
    EXPECT_EQ(Res::Lookups("IconStop48x48.jpg"), 2);

    ASSERT_TRUE(copyIn("IconStop48x48.jpg", dir));
    const QPixmap* loaded = Res::IconStop48x48();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 48);

    QFile::remove(dir.filePath("IconStop48x48.jpg"));
    // Once loaded, the picture is kept. After its file is removed, the same pointer comes back and
    // the count stays at 3: two misses plus one load.
    EXPECT_EQ(Res::IconStop48x48(), loaded);
    EXPECT_EQ(Res::Lookups("IconStop48x48.jpg"), 3);
}

// Before the open event, which loads the pictures of the windows it makes.
TEST(BeforeOpen, AnUnreadablePictureGivesNothing)
{
    QTemporaryDir dir;
    Bundle::SetResourcesFolderForTests(dir.path());
    QFile f(dir.filePath("IconeArret32x32.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file exists under a picture's name but holds text, so decoding fails and the accessor
    // gives null.
    f.write("not a picture");
    f.close();
    EXPECT_EQ(Res::IconeArret32x32(), nullptr);
}

TEST(BeforeOpen, WithoutAResourcesFolderPicturesAndSoundsAreAbsent)
{
    Bundle::SetResourcesFolderForTests(QStringLiteral("/nonexistent-zephlorium-resources/"));
    EXPECT_EQ(Res::Icon128(), nullptr);
    EXPECT_EQ(Res::Clank(), nullptr);
}

TEST(Res, AMissingSoundPlaysNothingAndIsNotLookedForAgain)
{
    QTemporaryDir dir;
    Bundle::SetResourcesFolderForTests(dir.path());

    EXPECT_EQ(Res::click(), nullptr);
    EXPECT_NO_THROW(Res::Play(Res::click()));
    EXPECT_TRUE(testSound().Played.isEmpty());

    ASSERT_TRUE(copyIn("click.wav", dir));
    // The file is now present but still gives null, and Lookups stays at 1: a sound that was
    // missing is not looked for again.
    EXPECT_EQ(Res::click(), nullptr);
    EXPECT_EQ(Res::Lookups("click.wav"), 1);
}
