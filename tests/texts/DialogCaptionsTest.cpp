// The captions of the dialogs in every language: a check box, radio button or one-line label
// shows its whole caption, inside its dialog.
#include "app/AboutDlg.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "links/WAskForCommonPath.h"
#include "notebooks/NotebookWindowsSupport.h"
#include "links/WCommonPaths.h"
#include "mainwindow/MW.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/WCollectionName.h"
#include "notebooks/WRecents.h"
#include "prefs/PrefsDlg.h"
#include "printing/WPrintSelection.h"
#include "records/PswDlg.h"
#include "search/FindDlg.h"
#include "support/ScriptedModal.h"
#include "texts/Langage.h"
#include "update/UpdateDlg.h"
#include "update/WLoadUpdate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The captions of a shown dialog that are cut or stand outside their parent, as
// "name 'caption' width/needed".
QStringList CutCaptions(const QWidget& dialog)
{
    // Only captions placed by hand are checked: children of a parent with a layout are skipped, as
    // are those hidden in the dialog.
    QStringList cut;
    for (QWidget* c : dialog.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(c);
        const auto* button = qobject_cast<QAbstractButton*>(c);
        // A label counts only if it is one line and not empty, since a wrapping label may well be
        // narrower than its one-line hint; check boxes and radio buttons count whatever their
        // text.
        const bool captioned = (label && !label->wordWrap() && !label->text().isEmpty())
            || qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c);
        if (!captioned || !c->isVisibleTo(&dialog) || c->parentWidget()->layout())
            continue;
        // When c is not a label it is a check box or radio button, so button is not null here.
        const QString text = label ? label->text() : button->text();
        // With needed 180, width 150 and a parent 400 wide, the caption is reported as "name
        // 'text' 150/180"; at width 400 in that parent it passes the width test, but it must still
        // lie inside the parent.
        const int needed = c->sizeHint().width();
        const QRect parent = c->parentWidget()->rect();
        // A caption longer than its parent is as wide as its parent.
        if ((c->width() < needed && c->width() < parent.width()) || !parent.contains(c->geometry()))
            cut << QStringLiteral("%1 '%2' %3/%4").arg(c->objectName(), text).arg(c->width()).arg(needed);
    }
    return cut;
}

} // namespace

// Index 2 of the pop-up sets Langage to 1, French, which the assert checks before the find dialog
// is looked at inside its own showing.
TEST(DialogCaptions, InFrenchTheFindDialogShowsInDocumentsWhole)
{
    // French chosen in the Preferences dialog's pop-up, then the Find menu item.
    testModal().OnShowModal(QStringLiteral("PrefsDlg"), [](QWidget* w) {
        auto& d = *static_cast<PrefsDlg*>(w);
        testsupport::chooseInPopup(d.PPLangage, 2);
        QTest::mouseClick(d.PBOk, Qt::LeftButton);
    });
    QTest::mouseClick(mw().BBPrefs, Qt::LeftButton);
    ASSERT_EQ(TamsaBasic::Langage, 1);
    // The check box must be at least as wide as its caption needs, keep its place and end inside
    // the dialog's right edge.
    testModal().OnShowModal(QStringLiteral("FindDlg"), [](QWidget* w) {
        auto& d = *static_cast<FindDlg*>(w);
        const QCheckBox* box = d.CBIndoc;
        EXPECT_EQ(box->text(), QString::fromUtf8("Dans les documents"));
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_EQ(box->pos(), QPoint(100, 136));
        EXPECT_LE(box->geometry().right(), d.width() - 1);
        QTest::mouseClick(d.PBCancel, Qt::LeftButton);
    });
    app().MenuBar()->Item(QStringLiteral("FindMenu"))->trigger();
    testModal().VerifyAllAnswered();
}

TEST(DialogCaptions, ACaptionThatChangesInAShownDialogGrowsToo)
{
    // The common path question shows the folder chosen in its centred label.
    QTemporaryDir dir;
    // A folder name 120 characters long makes the label's text far wider than the dialog.
    const QString folder = dir.filePath(QString(120, QLatin1Char('f')));
    ASSERT_TRUE(QDir().mkpath(folder));
    testModal().OnShowModal(QStringLiteral("WAskForCommonPath"), [&](QWidget* w) {
        auto& d = *static_cast<WAskForCommonPath*>(w);
        const QRect before = d.LabelPath->geometry();
        // Queued inside the action, after the window's own answer was taken, so the folder dialog
        // the click opens finds it at the front; queued before ShowModal it would stand ahead of
        // the window's answer and both would fail.
        testModal().AnswerFolder(folder);
        QTest::mouseClick(d.PBPathChoice, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.LabelPath->text(), folder + QLatin1Char('/'));
        // Wider than the dialog: it takes the dialog's whole width, its top and height kept.
        EXPECT_EQ(d.LabelPath->geometry(), QRect(0, before.y(), d.width(), before.height()));
        QTest::mouseClick(d.PBCancel, Qt::LeftButton);
    });
    // modal() is the scripted modal here, so the action runs while the window is shown.
    modal().ShowModal(&wAskForCommonPath());
    testModal().VerifyAllAnswered();
}

TEST(DialogCaptions, EveryDialogShowsItsCaptionsWholeInEveryLanguage)
{
    struct Dialog {
        const char* name;
        std::function<QWidget&()> get;
    };
    const Dialog dialogs[] = {
        {"FindDlg", [] () -> QWidget& { return findDlg(); }},
        {"PrefsDlg", [] () -> QWidget& { return prefsDlg(); }},
        {"PswDlg", [] () -> QWidget& { return pswDlg(); }},
        {"AboutDlg", [] () -> QWidget& { return aboutDlg(); }},
        {"WInformations", [] () -> QWidget& { return wInformations(); }},
        {"WRecents", [] () -> QWidget& { return wRecents(); }},
        {"WinRecents", [] () -> QWidget& { return winRecents(); }},
        {"WCollectionName", [] () -> QWidget& { return wCollectionName(); }},
        {"WFindNoteBooks", [] () -> QWidget& { return wFindNoteBooks(); }},
        {"WPrintSelection", [] () -> QWidget& { return wPrintSelection(); }},
        {"WAskForCommonPath", [] () -> QWidget& { return wAskForCommonPath(); }},
        {"WCommonPaths", [] () -> QWidget& { return wCommonPaths(); }},
        {"UpdateDlg", [] () -> QWidget& { return updateDlg(); }},
        {"WLoadUpdate", [] () -> QWidget& { return wLoadUpdate(); }},
    };
    // Languages 0, 1 and 2 in turn, each dialog being fetched after the switch so that it shows
    // the texts of that language.
    for (const qint32 langage : {0, 1, 2}) {
        TamsaBasic::Langage = langage;
        TamsaBasic::SetLangage();
        for (const Dialog& d : dialogs) {
            QWidget& w = d.get();
            QStringList cut;
            // The script is keyed on the dialog's object name because a shown window's answer must
            // match it; the action only measures, and the scripted modal hides the dialog
            // afterwards.
            testModal().OnShowModal(w.objectName(), [&cut](QWidget* shown) { cut = CutCaptions(*shown); });
            modal().ShowModal(&w);
            // Checked after each dialog, so a dialog that never showed fails at once instead of
            // leaving its answer in front of the next dialog's.
            testModal().VerifyAllAnswered();
            EXPECT_TRUE(cut.isEmpty()) << "language " << langage << ", " << d.name << ": "
                                       << cut.join(QStringLiteral("; ")).toStdString();
        }
    }
}
