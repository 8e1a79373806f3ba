// The names the notebook lists show, the collections' labels and the current collection.
#include "notebooks/TCollection.h"

#include <gtest/gtest.h>

// A final ".bef" is cut in any letter case, then a final ".ref", so "Old.Ref.Bef" gives "Old"
// while "Tax.bef.ref" keeps ".bef"; a doubled extension such as "A.bef.bef" and a name with no dot
// come back whole.
TEST(NotebookNames, DisplayNameCutsAFinalBefThenAFinalRef)
{
    struct Case {
        const char* file;
        const char* shown;
    };
    const Case cases[] = {
        {"Travel.bef", "Travel"},     {"Archive.ref", "Archive"}, {"Old.ref.bef", "Old"},
        {"Travel.BEF", "Travel"},     {"Old.Ref.Bef", "Old"},     {"A.bef.bef", "A.bef.bef"},
        {"Notes.txt", "Notes.txt"},   {"bef", "bef"},             {"Plan.bef.txt", "Plan.bef.txt"},
        {"A.ref.ref", "A.ref.ref"},   {"Tax.bef.ref", "Tax.bef"}, {"Notes", "Notes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModMenuRecents::NotebookName(QString::fromUtf8(c.file)), QString::fromUtf8(c.shown)) << c.file;
}

// For "/Disk/Docs/Plan.bef" the label is the last folder "Docs", a slash, then "Plan.bef" less
// four characters; a file at the root has no folder, so only the slash is left before the name.
TEST(NotebookNames, LabelIsTheFolderAndTheNameLessItsLastFourCharacters)
{
    struct Case {
        const char* path;
        const char* label;
    };
    const Case cases[] = {
        {"/Disk/Docs/Plan.bef", "Docs/Plan"},
        {"/home/ann/Old.ref", "ann/Old"},
        {"/Plan.bef", "/Plan"},
        {"/a/b c/Été.bef", "b c/Été"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TamsaNotes::NameAndFolderLabel(QString::fromUtf8(c.path)), QString::fromUtf8(c.label)) << c.path;
}

// With no collection stored, the current one is added from CollectIon_Name, empty and with default
// -1; the reference returned is the stored element, as a path appended through it is seen by the
// next call, which adds no second collection.
TEST(NotebookNames, CurrentCollectionIsMadeOnceWhenThereIsNone)
{
    TamsaNotes::ACollection.clear();
    TamsaNotes::CollectIon_Name = QStringLiteral("Work");
    TCollection& made = TamsaNotes::CurrentCollection();
    EXPECT_EQ(made.Name, "Work");
    EXPECT_EQ(made.NbrNoteBook, 0);
    EXPECT_EQ(made.IndexDefaultRecent, -1);
    made.filePath.append(QStringLiteral("/n/A.bef"));
    EXPECT_EQ(TamsaNotes::CurrentCollection().filePath, QStringList{"/n/A.bef"});
    EXPECT_EQ(TamsaNotes::ACollection.size(), 1);
}
