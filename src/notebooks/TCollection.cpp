/*
 * Gives the current collection, making an empty one named CollectIon_Name when the list is empty,
 * and derives the two names a notebook path shows: its folder-and-name label and its bare list
 * name.
 */
#include "notebooks/TCollection.h"

namespace TamsaNotes {

TCollection& CurrentCollection()
{
    if (ACollection.isEmpty())
        ACollection.append(TCollection{CollectIon_Name});
    return ACollection[0];
}

QString NameAndFolderLabel(const QString& path)
{
    const QStringList fields = path.split(QLatin1Char('/'));
    // A path without "/" has no folder: "Plan.bef" gives "/Plan".
    const QString folder = fields.size() >= 2 ? fields[fields.size() - 2] : QString();
    // Capped at the name's length, so "a" gives "Docs/" instead of cutting past the start.
    return folder + QLatin1Char('/') + fields.last().chopped(qMin<qsizetype>(4, fields.last().size()));
}

} // namespace TamsaNotes

namespace ModMenuRecents {

QString NotebookName(const QString& fileName)
{
    QString name = fileName;
    for (const QLatin1String ext : {QLatin1String(".bef"), QLatin1String(".ref")}) {
        // ".bef" is tried before ".ref", so "a.ref.bef" gives "a"; "x.bef.bef" stays whole, its
        // first ".bef" ending at 5, not 9.
        if (name.size() >= ext.size() && name.indexOf(ext, 0, Qt::CaseInsensitive) == name.size() - ext.size())
            name.chop(ext.size());
    }
    return name;
}

} // namespace ModMenuRecents
