#include "app/MyFiles.h"

namespace {
FileType g_bin;
FileType g_any;
} // namespace

QString FileType::Filter(const QString& caption, bool firstOnly) const
{
    QStringList patterns;
    for (const QString& ext : Extensions.split(u';', Qt::SkipEmptyParts))
        patterns << (ext == u"????" ? QStringLiteral("*") : QStringLiteral("*") + ext);
    if (firstOnly)
        patterns = patterns.mid(0, 1);
    return caption + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

bool FileType::Accepts(const QString& fileName) const
{
    for (const QString& ext : Extensions.split(u';', Qt::SkipEmptyParts)) {
        if (ext == u"????" || fileName.endsWith(ext, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace MyFiles {
const FileType& Bin()
{
    if (g_bin.Name.isEmpty())
        _InitFileTypes();
    return g_bin;
}
} // namespace MyFiles

namespace File {
const FileType& Any()
{
    if (g_any.Name.isEmpty())
        _InitFileTypes();
    return g_any;
}
} // namespace File

void _InitFileTypes()
{
    g_bin = {QStringLiteral("MyBinFiles"), QStringLiteral(".bef;.ref"), QStringLiteral("ZREB"), QStringLiteral("ZREB")};
    g_any = {QStringLiteral("Any"), QStringLiteral("????"), QStringLiteral("????"), QStringLiteral("????")};
}
