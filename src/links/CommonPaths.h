#pragma once

#include <QList>
#include <QString>

// One common path: a name shared by every computer and the folder it stands for here.
class TCommonPaths {
public:
    QString Name;
    QString Path;         // this computer's folder, absolute, ending with "/"
    QString InternalName; // the token: "@" + Name + "@"

    void SetInternalNameAndPath(const QString& name, const QString& path);
    // Entries with an empty name, token or folder never match a path or a name.
    bool Usable() const { return !Name.isEmpty() && !InternalName.isEmpty() && !Path.isEmpty(); }
};

// This computer's table of common paths and the token form of document paths.
namespace CommonPathsModule {

// Ordered: every lookup takes the first matching entry.
inline QList<TCommonPaths> CommonPaths;

// The platform codes of the path conventions a notebook header names.
inline constexpr qint32 kColonOS = 314159265;     // ":"
inline constexpr qint32 kBackslashOS = 271828182; // "\"
inline constexpr qint32 kSlashOS = 123456789;     // "/", this system's

// Token form of a local path: the first entry whose folder begins the path, at a folder
// boundary, gives its token in place of the folder; other paths stay unchanged.
QString SetCommonPath(const QString& path);
// Local form of a path in token form: the first entry whose token begins the path gives its
// folder, joined to the rest with exactly one "/"; other paths stay unchanged.
QString GetCommonPath(const QString& path);
// folder + "/" + rest, with exactly one "/" where they meet; the folder alone when rest is empty.
QString JoinPath(const QString& folder, const QString& rest);
// The text between the first two "@"; empty when there are fewer than two.
QString GetTheCommonPathName(const QString& path);
// The separators of the convention that wrote the path turned into "/".
QString CleanUpFromOS(const QString& path, qint32 sourceOS);
// The form of a document path read from a notebook written under sourceOS: the token
// expanded and only the part that came from the file converted.
QString LocalPathFromFile(const QString& storedPath, qint32 sourceOS);
// True with index set to the first entry named name; false with index untouched.
bool CommonPathExists(const QString& name, qint32& index);

} // namespace CommonPathsModule
