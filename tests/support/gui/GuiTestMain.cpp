// Runs GUI tests under the real application object, offscreen, with the fakes installed
// before start-up: a scripted Modal, a recording Launcher and Sound, a fake
// network, a loaded fake update back end, a temporary home.
// Each test starts with the program as a user gets it: the open event has run. Tests of the
// suite BeforeOpen see the bare objects that _Startup made: in a run of several cases, each of
// them runs in a process of its own. Each case after the first starts from a fresh program: new
// fakes, no window shown, the module variables and the home as start-up left them, then the
// open event again.
#include "app/App.h"
#include "app/Colors.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "editor/TEditField.h"
#include "links/Drawer.h"
#include "links/TSticker.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "platform/Bundle.h"
#include "platform/Keyboard.h"
#include "platform/PrintSystem.h"
#include "platform/SystemInfo.h"
#include "platform/Ticks.h"
#include "support/FreshState.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"
#include "support/TempHome.h"
#include "update/TSUUpdater.h"

#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <QWidget>
#include <cstdio>
#include <string_view>
#include <gtest/gtest.h>

namespace {
ScriptedModal* g_modal = nullptr;
RecordingLauncher* g_launcher = nullptr;
RecordingSound* g_sound = nullptr;
FakeNetworkInfo* g_network = nullptr;
FakeUpdateBackEnd* g_updates = nullptr;
bool g_unanswered = false;

// A new fake of that kind put in place, kept for the tests to reach.
template <typename Fake, typename Set>
void install(Fake*& kept, Set set)
{
    auto fake = std::make_unique<Fake>();
    kept = fake.get();
    set(std::move(fake));
}

// An English system, whatever the machine's language.
void InstallFakes()
{
    SystemInfo::SetAutoLangageForTests(QStringLiteral("0"));
    install(g_modal, setModal);
    install(g_launcher, setLauncher);
    install(g_sound, setSound);
    install(g_network, setNetworkInfo);
    // A loaded update back end that fetches nothing: start-up stays quiet.
    install(g_updates, setUpdateBackEnd);
}

// The windows' module variables, beside the core's.
void KeepGuiVariables(ModuleVariables& v)
{
    using namespace TamsaNotes;
    v.Keep(TColor);
    for (bool* b : {&TBold, &TItalic, &TUnderline, &UpdateFromPref})
        v.Keep(*b);
    for (qint32* n : {&TSize, &NbrAppOnDrawer, &Outils::WRLeft, &Outils::WRTop})
        v.Keep(*n);
    for (QColor* c : {&ColorNote, &ColorDoc, &ColorUrl, &ColorPsw, &KeepStatisticsColor})
        v.Keep(*c);
    v.Keep(filesOnDrawers);
}

// The platform's settings as the test main leaves them after start-up.
void PlatformAsStarted()
{
    Bundle::SetResourcesFolderForTests(QStringLiteral(ZEPH_BUILD_RESOURCES_DIR));
    SetPrintModuleForTests(QString());
    Keyboard::OverrideShiftKey(std::nullopt);
    Ticks::SetSourceForTests({});
}

// The program as it was before its open event: new fakes, no window shown (the sticker the
// first start made waits hidden for the next), the module variables and the home as start-up
// left them.
void FreshProgram(const ModuleVariables& variables, QSize startSize)
{
    InstallFakes();
    PlatformAsStarted();
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
        // The updater's log of this run.
        if (auto* log = qobject_cast<WEventLog*>(w))
            log->List->clear();
    }
    // The main window as start-up made it: its size, a new menu bar (whose recent item nothing
    // has taken), its own open event; no notebook listed, nothing copied or searched for.
    MW& w = mw();
    w.LBNotebook->clear();
    w.LBRecents->clear();
    w.resize(startSize);
    auto* bar = new MainMenuBar;
    app().SetMenuBar(bar);
    const qint32 height = w.Height();
    w.setMenuBar(bar);
    w.SetHeight(height);
    ModMenuRecents::MenuRecents = nullptr;
    guarded([&w] { w.Event_Open(); });
    w.ClipRecord.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FreshCoreState(variables);
}

// A scripted answer that no prompt asked for means the prompt the test expected never came.
class UnusedAnswers : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (g_modal->AllAnswered())
            return;
        std::fprintf(stderr, "%s.%s: scripted answers were never asked for\n", test.test_suite_name(), test.name());
        g_unanswered = true;
        g_modal->VerifyAllAnswered();
    }
};

// Runs the application's open event before each test that is not of BeforeOpen, on a fresh
// program after the first.
class OpenedProgram : public testing::EmptyTestEventListener {
public:
    OpenedProgram() : m_startSize(mw().size()) { KeepGuiVariables(m_variables); }

private:
    void OnTestStart(const testing::TestInfo& test) override
    {
        if (std::string_view(test.test_suite_name()) == "BeforeOpen")
            return;
        if (m_opened)
            FreshProgram(m_variables, m_startSize);
        m_opened = true;
        // A fresh home holds no notebook: the first-run window shows; the test begins after it.
        g_modal->OnShowModal(QStringLiteral("WInformations"), [](QWidget*) {});
        guarded([] { app().Event_Open(); });
        g_modal->ClearPrompts();
    }
    ModuleVariables m_variables;
    QSize m_startSize;
    bool m_opened = false;
};
} // namespace

ScriptedModal& testModal() { return *g_modal; }
RecordingLauncher& testLauncher() { return *g_launcher; }
RecordingSound& testSound() { return *g_sound; }
FakeNetworkInfo& testNetwork() { return *g_network; }
FakeUpdateBackEnd& testUpdateBackEnd() { return *g_updates; }

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tempHome();
    InstallFakes();
    _Startup(argc, argv);
    PlatformAsStarted();
    NeedsOwnProcess("BeforeOpen.*");
    RunOwnProcessCasesApart();
    testing::UnitTest::GetInstance()->listeners().Append(new OpenedProgram);
    testing::UnitTest::GetInstance()->listeners().Append(new UnusedAnswers);
    const int code = RUN_ALL_TESTS();
    // As the program ends: what the application object releases goes before it.
    delete &app();
    return code != 0 ? code : (g_unanswered ? 1 : 0);
}
