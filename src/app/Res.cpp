/*
 * Loads the bundle's pictures and sounds from the Resources folder on first request and keeps each
 * one in a function-local static for the rest of the run. Each accessor owns one static slot and
 * passes it to picture or bundleSound, which build the path through lookFor. lookFor also counts
 * every lookup per file name, and Lookups reports that count. A picture slot left null is tried
 * again on the next call, while a sound slot records that it was tried and never looks again.
 */
#include "app/Res.h"

#include "platform/Bundle.h"
#include "platform/FolderItem.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"

#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, int>& lookups()
{
    static QHash<QString, int> counts;
    return counts;
}

// The file's absolute path in the Resources folder, or "" when there is no such folder.
QString lookFor(const char* fileName)
{
    const QString name = QString::fromUtf8(fileName);
    // The count goes up before the folder check, so a lookup that finds no Resources folder still
    // counts.
    ++lookups()[name];
    const QString folder = Bundle::ResourcesFolder();
    // Only the folder is checked here; a missing file shows up later as a null image or a failed
    // IsRegularFile test.
    if (!QFileInfo(folder).isDir())
        return {};
    // The name is appended with no separator added, so the folder text is expected to end with
    // one.
    return folder + name;
}

// Kept objects are never freed: callers may hold them until the program ends.
const QPixmap* picture(QPixmap*& kept, const char* fileName)
{
    // A loaded picture returns without a new lookup, so its Lookups count stops growing once it
    // has loaded.
    if (kept)
        return kept;
    const QString path = lookFor(fileName);
    if (path.isEmpty())
        return nullptr;
    const QImage image = ReadPicture(path);
    // A missing or unreadable picture leaves kept null, so the next call looks it up again and
    // adds to its count.
    if (image.isNull())
        return nullptr;
    // Allocated with new and never deleted, so pointers handed out stay valid until the program
    // ends.
    kept = new QPixmap(QPixmap::fromImage(image));
    return kept;
}

// tried separates "not looked for yet" from "looked for and absent", so a missing sound costs
// exactly one lookup per run.
struct KeptSound {
    bool tried = false;
    Res::BundleSound* sound = nullptr;
};

// The largest sound file played.
constexpr qint64 kMaxSoundBytes = qint64(64) << 20;

const Res::BundleSound* bundleSound(KeptSound& kept, const char* fileName)
{
    if (!kept.tried) {
        kept.tried = true;
        const QString path = lookFor(fileName);
        // A fifo would block the player, a device never end.
        if (!path.isEmpty() && IsRegularFile(path, kMaxSoundBytes))
            kept.sound = new Res::BundleSound(path);
    }
    return kept.sound;
}

} // namespace

namespace Res {

BundleSound::BundleSound(QString absolutePath) : m_path(std::move(absolutePath)) {}

void BundleSound::Play() const
{
    sound().Play(m_path);
}

void Play(const BundleSound* s)
{
    // A null sound is accepted and plays nothing.
    if (s)
        s->Play();
}

int Lookups(const QString& fileName)
{
    // value() gives 0 for a name that was never looked up, and it does not add that name to the
    // table.
    return lookups().value(fileName);
}

// clang-format off
const BundleSound* click() { static KeptSound s; return bundleSound(s, "click.wav"); }
// Each accessor's static KeptSound lives for the whole run, so the first call decides the result
// of every later call.
const BundleSound* Clank() { static KeptSound s; return bundleSound(s, "Clank.mp3"); }
// A static pointer starts null through zero-initialisation, and picture reads null as "not loaded
// yet".
const QPixmap* ArrowRightOrange22x22() { static QPixmap* p; return picture(p, "ArrowRightOrange22x22.jpg"); }
const QPixmap* Copy22x22() { static QPixmap* p; return picture(p, "Copy22x22.jpg"); }
const QPixmap* FileNew32x32() { static QPixmap* p; return picture(p, "FileNew32x32.jpg"); }
const QPixmap* FileOpen32x32() { static QPixmap* p; return picture(p, "FileOpen32x32.jpg"); }
// The file name contains a space and is passed exactly as written.
const QPixmap* IconePublic32x32() { static QPixmap* p; return picture(p, "Icone Public32x32.jpg"); }
const QPixmap* IconeSaveAs() { static QPixmap* p; return picture(p, "IconeSaveAs.bmp"); }
const QPixmap* IconeTouch20x20() { static QPixmap* p; return picture(p, "IconeTouch20x20.jpg"); }
const QPixmap* IconeUnLocked() { static QPixmap* p; return picture(p, "IconeUnLocked.jpg"); }
const QPixmap* IconStop48x48() { static QPixmap* p; return picture(p, "IconStop48x48.jpg"); }
const QPixmap* IconeSave() { static QPixmap* p; return picture(p, "IconeSave.jpg"); }
const QPixmap* IconeSaveDisabled() { static QPixmap* p; return picture(p, "IconeSave32x32Disabled.jpg"); }
const QPixmap* IconeTouchDataBase20x20() { static QPixmap* p; return picture(p, "IconeTouchDataBase20x20.jpg"); }
const QPixmap* IconeUntouch20x20() { static QPixmap* p; return picture(p, "IconeUntouch20x20.jpg"); }
const QPixmap* Moins14x15() { static QPixmap* p; return picture(p, "Moins14x15.jpg"); }
const QPixmap* NewPlus32x32() { static QPixmap* p; return picture(p, "NewPlus32x32.jpg"); }
const QPixmap* Plus24x15() { static QPixmap* p; return picture(p, "Plus24x15.jpg"); }
const QPixmap* Sites22x22() { static QPixmap* p; return picture(p, "Sites22x22.jpg"); }
const QPixmap* Update32x32() { static QPixmap* p; return picture(p, "Update32x32.jpg"); }
const QPixmap* Voir22x22() { static QPixmap* p; return picture(p, "Voir22x22.jpg"); }
const QPixmap* NewPlusDisabled32x32() { static QPixmap* p; return picture(p, "NewPlusDisabled32x32.jpg"); }
const QPixmap* IconePrivate32x32() { static QPixmap* p; return picture(p, "Icone Private32x32.jpg"); }
const QPixmap* IconeLockedRed() { static QPixmap* p; return picture(p, "IconeLockedRed.jpg"); }
const QPixmap* IconeLocked() { static QPixmap* p; return picture(p, "IconeLocked.jpg"); }
const QPixmap* IconeClock32x32() { static QPixmap* p; return picture(p, "IconeClock32x32.jpg"); }
const QPixmap* IconeArret32x32() { static QPixmap* p; return picture(p, "IconeArret32x32.jpg"); }
const QPixmap* GetHelp32x32() { static QPixmap* p; return picture(p, "GetHelp32x32.jpg"); }
const QPixmap* Preferences32x32() { static QPixmap* p; return picture(p, "Preferences32x32.jpg"); }
const QPixmap* Find() { static QPixmap* p; return picture(p, "Find.jpg"); }
const QPixmap* Printer32x32() { static QPixmap* p; return picture(p, "Printer32x32.jpg"); }
const QPixmap* Printer32x32Disabled() { static QPixmap* p; return picture(p, "Printer32x32Disabled.jpg"); }
const QPixmap* Icon128() { static QPixmap* p; return picture(p, "Icon128.jpg"); }
const QPixmap* Zephlorium_96x96() { static QPixmap* p; return picture(p, "Zephlorium_96x96.tif"); }
// clang-format on

} // namespace Res
