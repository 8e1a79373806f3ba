/*
 * Reads a desktop entry into a DesktopEntry. ReadDesktopEntry accepts only names ending in
 * .desktop and reads them through ReadRegularFile with a 1 MB cap. ParseDesktopEntry keeps the
 * keys of the [Desktop Entry] group and unescapes their values. SplitExec turns the Exec value
 * into an argument vector, and the result is kept only for Type=Application with a non-empty
 * command.
 */
#include "links/DesktopEntry.h"

#include "platform/FolderItem.h"

namespace {

// 1 << 20 = 1048576 bytes, the largest entry ReadDesktopEntry will read.
constexpr qint64 kMaxEntryBytes = 1 << 20;

// The escapes of a desktop entry's string values.
QString unescapeValue(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        // A backslash that ends the value has nothing to escape, so it is copied as is.
        if (c != u'\\' || i + 1 == v.size()) {
            out += c;
            continue;
        }
        const QChar n = v[++i];
        switch (n.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        // An unknown escape keeps both characters, so backslash followed by q stays two
        // characters.
        default: out += c; out += n; break;
        }
    }
    return out;
}

} // namespace

// Walks the string once with three flags. Whitespace outside quotes ends an argument, and a double
// quote opens a run in which a backslash takes the next character literally. A percent takes the
// next character as a field code, and an argument holding one anywhere (such as --file=%f) is
// dropped whole. For example, foo "a b" %U gives [foo, a b]. A trailing lone percent falls to the
// last branch and is kept literally.
QStringList SplitExec(const QString& exec)
{
    QStringList args;
    QString current;
    bool inArg = false;
    bool quoted = false;
    bool fieldCode = false; // the argument holds a field code and is dropped
    // inArg, not whether current is empty, decides whether an argument is emitted, so a pair of
    // empty quotes yields an empty argument.
    const auto finish = [&] {
        if (inArg && !fieldCode)
            args << current;
        current.clear();
        inArg = fieldCode = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < exec.size())
                current += exec[++i];
            else
                current += c;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            finish();
        } else if (c == u'"') {
            quoted = inArg = true;
        } else if (c == u'%' && i + 1 < exec.size()) {
            inArg = true;
            if (exec[++i] == u'%')
                current += u'%';
            else
                fieldCode = true;
        } else {
            inArg = true;
            current += c;
        }
    }
    // Also flushes an unterminated quoted run as the last argument.
    finish();
    return args;
}

// Lines are trimmed, and blanks and # comments are skipped. A group header switches inMain, so
// only keys under exactly [Desktop Entry] count. Localized keys such as Name[de] differ from Name
// and are ignored, and a repeated key overrides the earlier one.
std::optional<DesktopEntry> ParseDesktopEntry(const QByteArray& text)
{
    DesktopEntry e;
    QString type;
    QString exec;
    bool inMain = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMain = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq <= 0 skips lines with no '=' and lines starting with '=' (an empty key).
        if (!inMain || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unescapeValue(line.mid(eq + 1).trimmed());
        if (key == QStringLiteral("Type"))
            type = value;
        else if (key == QStringLiteral("Name"))
            e.Name = value;
        else if (key == QStringLiteral("Icon"))
            e.Icon = value;
        else if (key == QStringLiteral("Exec"))
            exec = value;
        else if (key == QStringLiteral("Terminal"))
            e.Terminal = value == QStringLiteral("true");
    }
    // Split after the loop so the last Exec line wins. Type is checked only here, so the order of
    // the keys does not matter.
    e.Exec = SplitExec(exec);
    if (type != QStringLiteral("Application") || e.Exec.isEmpty())
        return std::nullopt;
    return e;
}

std::optional<DesktopEntry> ReadDesktopEntry(const QString& absolutePath)
{
    if (!absolutePath.endsWith(QStringLiteral(".desktop")))
        return std::nullopt;
    // A regular file of an entry's size only: a fifo so named would block, a device never end.
    const std::optional<QByteArray> text = ReadRegularFile(absolutePath, kMaxEntryBytes);
    if (!text)
        return std::nullopt;
    return ParseDesktopEntry(*text);
}
