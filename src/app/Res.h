#pragma once

#include <QPixmap>
#include <QString>

// The bundle's pictures and sounds. Each accessor loads its file from the Resources folder
// on first use and keeps it for the run; callers share the object and never free it.
// An absent picture gives nullptr and is looked for again on the next call; an absent
// sound gives nullptr for the whole run. A file that is no regular file of at most 64 MB (a
// fifo, a device) counts as absent.
namespace Res {

// A sound file of the bundle, played through the sound service.
class BundleSound {
public:
    explicit BundleSound(QString absolutePath);
    void Play() const;
    const QString& Path() const { return m_path; }

private:
    QString m_path;
};

// Plays the sound if there is one; an absent sound plays nothing.
void Play(const BundleSound* s);

const BundleSound* click();
const BundleSound* Clank();
const QPixmap* ArrowRightOrange22x22();
const QPixmap* Copy22x22();
const QPixmap* FileNew32x32();
const QPixmap* FileOpen32x32();
const QPixmap* IconePublic32x32();
const QPixmap* IconeSaveAs();
const QPixmap* IconeTouch20x20();
const QPixmap* IconeUnLocked();
const QPixmap* IconStop48x48();
const QPixmap* IconeSave();
const QPixmap* IconeSaveDisabled();
const QPixmap* IconeTouchDataBase20x20();
const QPixmap* IconeUntouch20x20();
const QPixmap* Moins14x15();
const QPixmap* NewPlus32x32();
const QPixmap* Plus24x15();
const QPixmap* Sites22x22();
const QPixmap* Update32x32();
const QPixmap* Voir22x22();
const QPixmap* NewPlusDisabled32x32();
const QPixmap* IconePrivate32x32();
const QPixmap* IconeLockedRed();
const QPixmap* IconeLocked();
const QPixmap* IconeClock32x32();
const QPixmap* IconeArret32x32();
const QPixmap* GetHelp32x32();
const QPixmap* Preferences32x32();
const QPixmap* Find();
const QPixmap* Printer32x32();
const QPixmap* Printer32x32Disabled();
const QPixmap* Icon128();
const QPixmap* Zephlorium_96x96();

// How many times this run looked for the file of that name in the Resources folder.
int Lookups(const QString& fileName);

} // namespace Res
