// The update texts and captions in the three languages.
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "prefs/PrefsDlg.h"
#include "texts/Langage.h"
#include "texts/UpdateTexts.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/WLoadUpdate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Every target of the update texts, read back.
QStringList updateTexts()
{
    using namespace SparkleModule;
    // Tests index this list, so the order matters: 0 is the Go button, 4 the menu item, 8 the Ok
    // button, 11 Abort and 15 the event log title, with 23 entries in all.
    return {wLoadUpdate().PBGo->text(), wLoadUpdate().PBUpdate->text(), wLoadUpdate().windowTitle(),
            StrSparkleInitError, app().MenuBar()->Item("MenuCheckUpdate")->text(), prefsDlg().CBUpdAtStart->text(),
            StrNotWebConnected, updateDlg().windowTitle(), updateDlg().PBOk->text(), updateDlg().PBYes->text(),
            updateDlg().PBNo->text(), updateDlg().PBAbort->text(), StrVersionNumbers, StrBadFormat, StrOr,
            wEventLog().windowTitle(), StrWebPatient, StrTheSearch, StrNotASuccess, StrDescriptionFile,
            StrWasNotFound, StrDownloadNoSuccess, StrDownloadSuccess};
}

void setLanguage(qint32 lang)
{
    // Sets the global language number, then SetLangageSparkle applies the texts again. The rows
    // below check 0, 1 and 2, and a 3 is expected to leave every text as it was.
    TamsaBasic::Langage = lang;
    SparkleModule::SetLangageSparkle();
}

// Records the order in which the named windows are made.
class CreationOrder : public QObject {
public:
    QStringList Made;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A PolishRequest is taken as the sign that a window has been made. Each name is recorded
        // once, at its first request, and returning false lets every event go on as usual.
        if (e->type() == QEvent::PolishRequest && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()
            && !Made.contains(o->objectName()))
            Made << o->objectName();
        return false;
    }
};

} // namespace

TEST(BeforeOpen, TheFirstRunMakesTheUpdateWindowsHiddenInOrder)
{
    CreationOrder order;
    qApp->installEventFilter(&order);
    // None of the three windows may exist yet, so this test depends on nothing earlier in the
    // process having touched them.
    for (const QWidget* w : QApplication::topLevelWidgets())
        ASSERT_FALSE(w->objectName() == "WLoadUpdate" || w->objectName() == "UpdateDlg" || w->objectName() == "WEventLog");
    // Setting the language for the first time is what makes the windows. processEvents delivers
    // their polish requests to the filter before it is removed.
    setLanguage(0);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&order);
    QStringList made;
    for (const QString& n : order.Made)
        if (n == "WLoadUpdate" || n == "UpdateDlg" || n == "WEventLog")
            made << n;
    // Other windows may be made as well; only the relative order of these three is checked.
    EXPECT_EQ(made, (QStringList{"WLoadUpdate", "UpdateDlg", "WEventLog"}));
    for (const QWidget* w : {static_cast<QWidget*>(&wLoadUpdate()), static_cast<QWidget*>(&updateDlg()),
                             static_cast<QWidget*>(&wEventLog())})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(wEventLog().List->count(), 0);
}

TEST(UpdateTexts, EveryTargetInEachLanguage)
{
    struct Row { qint32 lang; std::vector<std::pair<int, QString>> samples; };
    const Row rows[] = {
        {0, {{0, "Download the update"}, {2, "Downloading"}, {4, "Check for update"}, {7, "Checking update"},
             {15, "Events Log"}, {22, "Download is successfull"}}},
        {1, {{0, "Télécharger la mise à jour"}, {3, "Echec à l'initialisation de Sparkle"},
             {5, "Vérifier les mises à jour au démarrage"}, {11, "Abandonner"}, {15, "Registre des événements"},
             {21, "Attention ! Le téléchargement n'est pas réussi"}}},
        {2, {{0, "Laden Sie das Update"}, {1, "Zur Aktualisierung"}, {7, "Update-Prüfung aus"}, {8, "Ok"},
             {9, "Ja"}, {15, "Bericht der Ereignisse"}, {17, "Die Forschung an:"}}},
    };
    for (const Row& r : rows) {
        setLanguage(r.lang);
        const QStringList texts = updateTexts();
        for (const auto& [index, text] : r.samples)
            EXPECT_EQ(texts[index], text) << "language " << r.lang << ", target " << index + 1;
    }
}

TEST(UpdateTexts, FrenchThenEnglishReplacesAllAndAnUnknownLanguageNone)
{
    setLanguage(1);
    const QStringList french = updateTexts();
    setLanguage(0);
    const QStringList english = updateTexts();
    ASSERT_EQ(english.size(), 23);
    for (int i = 0; i < english.size(); ++i) {
        // "Ok" is the same in every language.
        if (i == 8)
            EXPECT_EQ(english[i], french[i]);
        else
            EXPECT_NE(english[i], french[i]) << "target " << i + 1;
    }
    // 3 matches none of the rows above, so the whole list must stay identical to the English one.
    setLanguage(3);
    EXPECT_EQ(updateTexts(), english);
}
