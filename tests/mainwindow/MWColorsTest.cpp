/*
 * Drives the main window's colour menu through scripted colour-picker answers and checks what each
 * choice or cancel does to the window background, the status labels' text colour, the recents
 * window's fill, the menu swatches and the preferences file. Each test starts from started(), and
 * pick() scripts the picker's answer, opens the WindowMenu context menu over the central widget
 * and chooses an item by its data tag. Colours are checked as pixels: shownBackground grabs the
 * window and swatch reads an item's icon. A window colour sets the labels to its per-channel
 * complement, 255 minus each component.
 */
#include "app/App.h"
#include "editor/TEditField.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MWSupport.h"
#include "notebooks/WRecents.h"
#include "support/ScriptedModal.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace mwtest;

namespace {
// The seven status labels whose text colour follows the colour choices.
QList<Label*> statusLabels(MW& w)
{
    return {w.STFileName, w.STModifDate, w.STNbrRecords, w.STDateC, w.STDateM, w.STNbrTheme, w.LabelCollectionName};
}

// Every status label shows text in colour c.
void expectLabels(MW& w, const QColor& c)
{
    for (Label* l : statusLabels(w)) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c);
    }
}

// The colour the window shows in an empty corner.
QColor shownBackground(MW& w)
{
    QWidget* s = w.centralWidget();
    // Three pixels in from the central widget's bottom-right corner, mapped into window
    // coordinates because the grab covers the whole window.
    const QPoint corner = s->mapTo(&w, QPoint(s->width() - 3, s->height() - 3));
    return w.grab().toImage().pixelColor(corner);
}

QColor swatch(QAction* item)
{
    // The colour at the middle of the item's icon drawn at 16 by 16.
    return item->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}

// Chooses a colour item of the window's menu, the picker answering c (nothing: cancelled).
void pick(const char* tag, std::optional<QColor> c)
{
    // Scripted before the menu opens because the picker is shown while choose() runs.
    testModal().AnswerColor(c);
    QMenu* menu = contextMenuOver(mw().centralWidget(), "WindowMenu");
    ASSERT_TRUE(menu);
    choose(menu, tag);
    // Fails if the picker never came, so a choice that skipped it is caught.
    ASSERT_TRUE(testModal().AllAnswered());
}

QString prefsFile()
{
    return tempHome().ConfigFolder() + "Orvandelle/MacPrefsZephlorium.txt";
}
} // namespace

TEST(MWColors, TheMenuOffersBothColoursWithSwatches)
{
    MW& w = started();
    QMenu* menu = contextMenuOver(w.centralWidget(), "WindowMenu");
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* parent = menu->actions().first();
    EXPECT_EQ(parent->text(), "Color choice");
    EXPECT_EQ(parent->data().toString(), "colorchoice");
    ASSERT_TRUE(parent->menu());
    const QList<QAction*> children = parent->menu()->actions();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0]->text(), "Window color");
    EXPECT_EQ(children[0]->data().toString(), "windowcolor");
    EXPECT_EQ(children[1]->text(), "Text color");
    EXPECT_EQ(children[1]->data().toString(), "statcolor");
    // At the start the parent repeats the window colour, and the text colour 0xBFE2FF is the
    // complement of 0x401D00 (0x40 + 0xBF = 0xFF, and so on for each channel).
    EXPECT_EQ(swatch(parent), QColor(0x40, 0x1D, 0x00));
    EXPECT_EQ(swatch(children[0]), QColor(0x40, 0x1D, 0x00));
    EXPECT_EQ(swatch(children[1]), QColor(0xBF, 0xE2, 0xFF));
    menu->close();

    // After a label colour: the window colour stays, the label swatch follows.
    pick("statcolor", QColor(0x12, 0x34, 0x56));
    menu = contextMenuOver(w.centralWidget(), "WindowMenu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(swatch(itemTagged(menu, "windowcolor")), QColor(0x40, 0x1D, 0x00));
    EXPECT_EQ(swatch(itemTagged(menu, "statcolor")), QColor(0x12, 0x34, 0x56));
    menu->close();
}

TEST(MWColors, AWindowColourGivesTheLabelsItsOpposite)
{
    MW& w = started();
    struct Case {
        QColor window, labels;
    };
    // Each label colour is 255 minus each channel of the window colour, so white gives black.
    const Case cases[] = {
        {QColor(0x40, 0x1D, 0x00), QColor(0xBF, 0xE2, 0xFF)},
        {QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.name().toStdString());
        pick("windowcolor", c.window);
        EXPECT_TRUE(w.WinHasBackColor);
        EXPECT_EQ(w.WindowColor, c.window);
        EXPECT_EQ(shownBackground(w), c.window);
        EXPECT_EQ(w.StatisticsColor, c.labels);
        EXPECT_EQ(TamsaNotes::KeepStatisticsColor, c.labels);
        expectLabels(w, c.labels);
        // The recents window fills its background with the window colour as well.
        EXPECT_TRUE(wRecents().autoFillBackground());
        EXPECT_EQ(wRecents().palette().color(QPalette::Window), c.window);
    }
}

TEST(MWColors, CancellingTheWindowColourRemovesTheBackground)
{
    MW& w = started();
    pick("windowcolor", QColor(0x20, 0x60, 0x20));
    pick("statcolor", QColor(0xFF, 0x00, 0x00)); // labels of their own colour
    // After a window colour and a red text colour, a cancel turns the background off, and the
    // labels below go to black, not back to red.
    pick("windowcolor", std::nullopt);
    EXPECT_FALSE(w.WinHasBackColor);
    EXPECT_EQ(w.WindowColor, QColor(0x20, 0x60, 0x20)); // kept for the next choice
    EXPECT_EQ(shownBackground(w), QColor(0xDE, 0xDE, 0xDE));
    EXPECT_FALSE(wRecents().autoFillBackground());
    EXPECT_EQ(TamsaNotes::KeepStatisticsColor, QColor(0x00, 0x00, 0x00));
    expectLabels(w, QColor(0x00, 0x00, 0x00));

    // The picker then starts from the drawing colour, black.
    testModal().AnswerColor(std::nullopt);
    QMenu* menu = contextMenuOver(w.centralWidget(), "WindowMenu");
    EXPECT_EQ(swatch(itemTagged(menu, "windowcolor")), QColor(0x00, 0x00, 0x00));
    choose(menu, "windowcolor");
}

TEST(MWColors, CancellingTheTextColourChangesNothing)
{
    MW& w = started();
    pick("statcolor", QColor(0x00, 0x80, 0xFF));
    // Taken after the first pick so the check below sees only what the cancel did.
    const QColor before = shownBackground(w);
    pick("statcolor", std::nullopt);
    EXPECT_EQ(w.StatisticsColor, QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(TamsaNotes::KeepStatisticsColor, QColor(0x00, 0x80, 0xFF));
    expectLabels(w, QColor(0x00, 0x80, 0xFF));
    EXPECT_EQ(shownBackground(w), before);
    EXPECT_TRUE(w.WinHasBackColor);
}

TEST(MWColors, ChoicesAreWrittenToThePreferencesAndACancelledTextColourIsNot)
{
    started();
    // A cancelled window colour still writes the preferences file; the cancelled text colour below
    // writes none.
    pick("windowcolor", std::nullopt);
    ASSERT_TRUE(QFileInfo::exists(prefsFile()));
    const QByteArray written = testsupport::readFile(prefsFile());
    QFile::remove(prefsFile());
    pick("statcolor", std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(prefsFile()));
    pick("statcolor", QColor(1, 2, 3));
    EXPECT_TRUE(QFileInfo::exists(prefsFile()));
    // The content differs from the first write, so the chosen text colour reached the file.
    EXPECT_NE(testsupport::readFile(prefsFile()), written);
}

TEST(MWColors, AFieldsMenuEndsWithTheWindowsItems)
{
    MW& w = started();
    w.show();
    ASSERT_FALSE(w.nEFNote.isEmpty());
    TEditField* note = w.nEFNote.first();
    QMenu* menu = contextMenuOver(note->viewport(), "FieldMenu");
    ASSERT_TRUE(menu);
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.first()->data().toString(), "cut"); // the field's own come first
    EXPECT_EQ(items.last()->data().toString(), "colorchoice");
    EXPECT_EQ(items.last()->text(), "Color choice");

    // Each choice goes to its owner: a field item to the field, a colour to the window.
    const qint32 size = app().TextSize;
    // textsize+ is a field item, and it raises the application's TextSize by one.
    choose(menu, "textsize+");
    EXPECT_EQ(app().TextSize, size + 1);
    testModal().AnswerColor(QColor(0x00, 0x00, 0x80));
    choose(contextMenuOver(note->viewport(), "FieldMenu"), "windowcolor");
    EXPECT_EQ(w.WindowColor, QColor(0x00, 0x00, 0x80));
    // 0xFFFF7F is the complement of the chosen 0x000080, the same rule as from the window's own
    // menu.
    expectLabels(w, QColor(0xFF, 0xFF, 0x7F));
}
