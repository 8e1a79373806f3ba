/*
 * Tests for CommonPathsModule's table of named folders, CommonPaths, which maps a local path to a
 * stored @name@rest form and back. define replaces the whole table, so each test starts from its
 * own entries. SetCommonPath writes the token form, and LocalPathFromFile and GetCommonPath read
 * it back, the former for a given separator style. GetTheCommonPathName reads the name between the
 * first two @, and CommonPathExists finds an entry by name.
 */
#include "app/TamsaBasic.h"
#include "links/CommonPaths.h"
#include "links/CommonPathsTexts.h"

#include <gtest/gtest.h>

using namespace CommonPathsModule;

namespace {

// Entries are appended in the given order, which matters because the first matching entry wins.
void define(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    CommonPaths.clear();
    for (const auto& [name, path] : entries) {
        TCommonPaths e;
        e.SetInternalNameAndPath(QString::fromUtf8(name), QString::fromUtf8(path));
        CommonPaths.append(e);
    }
}

} // namespace

TEST(CommonPaths, EmptyTableChangesNothing)
{
    CommonPaths.clear();
    EXPECT_EQ(SetCommonPath(QStringLiteral("/home/ann/x")), QStringLiteral("/home/ann/x"));
    EXPECT_EQ(GetCommonPath(QStringLiteral("@Docs@x")), QStringLiteral("@Docs@x"));
    // index starts at a marker value so the test can see that a failed lookup leaves it untouched.
    qint32 index = 7;
    EXPECT_FALSE(CommonPathExists(QStringLiteral("Docs"), index));
    EXPECT_EQ(index, 7);
}

TEST(CommonPaths, TokenForm)
{
    define({{"Docs", "/home/ann/Documents/"}, {"Sub", "/home/ann/Documents/sub/"}, {"Doc", "/a/Doc"},
            {"", "/empty/name/"}, {"NoPath", ""}});
    struct Case {
        const char* path;
        const char* stored;
    };
    // "/a/Doc/x" becomes "@Doc@/x": the folder has no trailing slash, so the separator stays in
    // the rest. "/a/Docs/x" is left whole because Doc must end at a folder boundary.
    const Case cases[] = {
        {"/home/ann/Documents/sub/x.pdf", "@Docs@sub/x.pdf"}, // first entry wins over a longer one
        {"/home/ann/Documents/", "@Docs@"},
        {"/srv/home/ann/Documents/x", "/srv/home/ann/Documents/x"}, // folder not at the start
        {"/a/Doc/x", "@Doc@/x"},
        {"/a/Doc", "@Doc@"},
        {"/a/Docs/x", "/a/Docs/x"},          // only whole folders
        {"/empty/name/x", "/empty/name/x"}, // an entry without a name never matches
        {"/any/path", "/any/path"},         // nor one without a folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetCommonPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.stored)) << c.path;
}

// Written and read on this computer, a path comes back as it was, the folders themselves too.
TEST(CommonPaths, RoundTrip)
{
    define({{"A", "/a/Doc/"}, {"B", "/b/Doc"}});
    // Folders with and without a trailing slash must all come back unchanged, as must "/b/Docs",
    // which only shares a prefix with "/b/Doc".
    for (const char* path : {"/a/Doc", "/a/Doc/", "/a/Doc/x.pdf", "/b/Doc", "/b/Doc/", "/b/Doc/x.pdf", "/b/Docs"}) {
        const QString p = QString::fromUtf8(path);
        EXPECT_EQ(LocalPathFromFile(SetCommonPath(p), kSlashOS), p) << path;
        EXPECT_EQ(GetCommonPath(SetCommonPath(p)), p) << path;
    }
}

TEST(CommonPaths, LocalForm)
{
    // Two entries are named Docs, and reading uses the first one's folder.
    define({{"Docs", "/home/ann/Documents/"}, {"Docs", "/second/"}, {"Doc", "/a/Doc"}, {"", "/empty/"}});
    struct Case {
        const char* stored;
        qint32 os;
        const char* local;
    };
    // os names the separator the stored rest was written with. Under kColonOS "sub:x.pdf" becomes
    // "sub/x.pdf" and a leading separator after the token is dropped. Under kSlashOS a colon is an
    // ordinary character.
    const Case cases[] = {
        {"@Docs@sub:x.pdf", kColonOS, "/home/ann/Documents/sub/x.pdf"},
        {"@Docs@:sub:x.pdf", kColonOS, "/home/ann/Documents/sub/x.pdf"},
        {"@Docs@\\sub\\plan.txt", kBackslashOS, "/home/ann/Documents/sub/plan.txt"},
        {"@Docs@sub/odd:name.pdf", kSlashOS, "/home/ann/Documents/sub/odd:name.pdf"},
        {"@Doc@/x", kSlashOS, "/a/Doc/x"},
        {"@Unknown@a:b", kColonOS, "@Unknown@a/b"},                       // token kept
        {"@@a:b", kColonOS, "@@a/b"},                                     // empty name never matches
        {"Macintosh HD:Users:ann:cv.pdf", kColonOS, "Macintosh HD/Users/ann/cv.pdf"}, // not absolute: left so
        {"C:\\Users\\ann\\x.doc", kBackslashOS, "C:/Users/ann/x.doc"},
        {"/usr/a:b\\c", kSlashOS, "/usr/a:b\\c"},
        {"", kColonOS, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalPathFromFile(QString::fromUtf8(c.stored), c.os), QString::fromUtf8(c.local)) << c.stored;
    EXPECT_EQ(GetCommonPath(QStringLiteral("@Docs@sub/x")), QStringLiteral("/home/ann/Documents/sub/x"));
}

TEST(CommonPaths, ColonsInThisComputersFolderSurvive)
{
    define({{"Docs", "/home/ann/my:docs/"}});
    // Only the stored rest "a:b" is split on colons; the colon inside the table's folder "my:docs"
    // stays.
    EXPECT_EQ(LocalPathFromFile(QStringLiteral("@Docs@a:b"), kColonOS), QStringLiteral("/home/ann/my:docs/a/b"));
    // Written here, read here: the path comes back exactly.
    const QString path = QStringLiteral("/home/ann/my:docs/x:y.pdf");
    EXPECT_EQ(LocalPathFromFile(SetCommonPath(path), kSlashOS), path);
}

TEST(CommonPaths, NameBetweenTheFirstTwoAts)
{
    // With no second @, or nothing between the first two, the name is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"@Docs@x", "Docs"}, {"no at", ""}, {"one @ only", ""}, {"@@x", ""},
        {"pre@Name@post@x@", "Name"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(GetTheCommonPathName(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

TEST(CommonPaths, ExistsGivesTheFirstIndex)
{
    define({{"A", "/a/"}, {"B", "/b/"}, {"B", "/b2/"}, {"", "/e/"}});
    // The first of the two B entries gives index 1. The lookup is case-sensitive, and an empty
    // name finds nothing despite the unnamed entry, leaving index at 9.
    qint32 index = -1;
    EXPECT_TRUE(CommonPathExists(QStringLiteral("B"), index));
    EXPECT_EQ(index, 1);
    index = 9;
    EXPECT_FALSE(CommonPathExists(QStringLiteral("b"), index));
    EXPECT_FALSE(CommonPathExists(QString(), index));
    EXPECT_EQ(index, 9);
}

TEST(CommonPaths, Texts)
{
    // SetLangageCommonPaths must be called after each change of Langage for the strings to follow.
    // The strings checked for 1 and 7 are French, and for 2 German.
    TamsaBasic::Langage = 1;
    SetLangageCommonPaths();
    EXPECT_EQ(StrWCommonPathsTitle, QStringLiteral("Parcours communs \u00e0 travers le r\u00e9seau"));
    EXPECT_TRUE(StrClickToSetPath.endsWith(u' '));
    TamsaBasic::Langage = 7;
    SetLangageCommonPaths();
    EXPECT_EQ(StrPathName, QStringLiteral("Nom du chemin"));
    TamsaBasic::Langage = 2;
    SetLangageCommonPaths();
    EXPECT_EQ(StrMenuCommonPath, QStringLiteral("Verwalten gemeinsame Pfade"));
}
