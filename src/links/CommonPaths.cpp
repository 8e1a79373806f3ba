/*
 * Converts document paths between this computer's folders and tokens of the form "@name@", using
 * the ordered table CommonPaths, where the first usable entry that matches wins. SetCommonPath
 * swaps a leading folder for its entry's token, but only at a folder boundary. GetCommonPath and
 * LocalPathFromFile find the entry whose token begins the path, then rejoin its folder with the
 * rest through JoinPath. LocalPathFromFile converts foreign separators only in the part read from
 * the file, so the local folder is never rewritten.
 */
#include "links/CommonPaths.h"

QString CommonPathsModule::JoinPath(const QString& folder, const QString& rest)
{
    if (rest.isEmpty())
        return folder; // the folder itself, as the table holds it
    // Trailing slashes of the folder and leading slashes of rest are dropped, so "/a/" and "/x"
    // give "/a/x". A folder made only of slashes trims to "", which still yields "/x".
    qsizetype end = folder.size();
    while (end > 0 && folder[end - 1] == u'/')
        --end;
    qsizetype start = 0;
    while (start < rest.size() && rest[start] == u'/')
        ++start;
    return folder.left(end) + u'/' + rest.mid(start);
}

namespace {

// The first usable entry whose token begins the path, or nullptr.
const TCommonPaths* entryForToken(const QString& path)
{
    for (const TCommonPaths& e : CommonPathsModule::CommonPaths)
        if (e.Usable() && path.startsWith(e.InternalName))
            return &e;
    return nullptr;
}

} // namespace

void TCommonPaths::SetInternalNameAndPath(const QString& name, const QString& path)
{
    Name = name;
    InternalName = u'@' + name + u'@';
    Path = path;
}

namespace CommonPathsModule {

QString SetCommonPath(const QString& path)
{
    for (const TCommonPaths& e : CommonPaths) {
        // The size equality test comes before path[e.Path.size()], so that index is read only when
        // the path is longer than the folder.
        if (!e.Usable() || !path.startsWith(e.Path))
            continue;
        // Only a whole folder: "/a/Doc" does not stand for the start of "/a/Docs/x".
        const bool boundary = e.Path.endsWith(u'/') || path.size() == e.Path.size()
                              || path[e.Path.size()] == u'/';
        // With Path "/a/", the path "/a/b" becomes "@N@b" with no slash. GetCommonPath's JoinPath
        // puts the slash back.
        if (boundary)
            return e.InternalName + path.mid(e.Path.size());
    }
    return path;
}

QString GetCommonPath(const QString& path)
{
    const TCommonPaths* e = entryForToken(path);
    return e ? CommonPathsModule::JoinPath(e->Path, path.mid(e->InternalName.size())) : path;
}

QString GetTheCommonPathName(const QString& path)
{
    // "@Docs@x/y" gives p1 0 and p2 5, so the result is mid(1, 4), which is "Docs".
    const qsizetype p1 = path.indexOf(u'@');
    if (p1 < 0)
        return QString();
    const qsizetype p2 = path.indexOf(u'@', p1 + 1);
    if (p2 < 0)
        return QString();
    return path.mid(p1 + 1, p2 - p1 - 1);
}

QString CleanUpFromOS(const QString& path, qint32 sourceOS)
{
    QString out = path;
    // kSlashOS and any unknown code leave the path unchanged.
    if (sourceOS == kColonOS)
        out.replace(u':', u'/');
    else if (sourceOS == kBackslashOS)
        out.replace(u'\\', u'/');
    return out;
}

QString LocalPathFromFile(const QString& storedPath, qint32 sourceOS)
{
    const TCommonPaths* e = entryForToken(storedPath);
    if (!e)
        return CleanUpFromOS(storedPath, sourceOS);
    // With Path "/home/n/", the stored "@N@sub\f.txt" under kBackslashOS becomes
    // "/home/n/sub/f.txt". Here the folder itself is not passed through CleanUpFromOS.
    return CommonPathsModule::JoinPath(e->Path, CleanUpFromOS(storedPath.mid(e->InternalName.size()), sourceOS));
}

bool CommonPathExists(const QString& name, qint32& index)
{
    if (name.isEmpty())
        return false;
    // Unlike the path lookups, this scan does not check Usable, so an entry with a name but an
    // empty folder still counts.
    for (qsizetype i = 0; i < CommonPaths.size(); ++i) {
        if (CommonPaths[i].Name == name) {
            index = qint32(i);
            return true;
        }
    }
    return false;
}

} // namespace CommonPathsModule
