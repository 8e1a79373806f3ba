// Runs GUI tests under the real application object, offscreen, with the fakes installed
// before start-up: a scripted Modal, a recording Launcher and Sound, a fake
// network, a loaded fake update back end, a temporary home.
// Each test starts with the program as a user gets it: the open event has run. Tests of the
// suite BeforeOpen see the bare objects that _Startup made.
#include "app/App.h"
#include "app/Guard.h"
#include "app/Startup.h"
#include "platform/Bundle.h"
#include "platform/SystemInfo.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"
#include "support/TempHome.h"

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

// Runs the application's open event once, before the first test that is not of BeforeOpen.
class OpenedProgram : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override
    {
        if (m_opened || std::string_view(test.test_suite_name()) == "BeforeOpen")
            return;
        m_opened = true;
        // A fresh home holds no notebook: the first-run window shows; the test begins after it.
        g_modal->OnShowModal(QStringLiteral("WInformations"), [](QWidget*) {});
        guarded([] { app().Event_Open(); });
        g_modal->ClearPrompts();
    }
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
    // An English system, whatever the machine's language.
    SystemInfo::SetAutoLangageForTests(QStringLiteral("0"));

    auto modal = std::make_unique<ScriptedModal>();
    g_modal = modal.get();
    setModal(std::move(modal));
    auto launcherFake = std::make_unique<RecordingLauncher>();
    g_launcher = launcherFake.get();
    setLauncher(std::move(launcherFake));
    auto soundFake = std::make_unique<RecordingSound>();
    g_sound = soundFake.get();
    setSound(std::move(soundFake));
    auto networkFake = std::make_unique<FakeNetworkInfo>();
    g_network = networkFake.get();
    setNetworkInfo(std::move(networkFake));
    // A loaded update back end that fetches nothing: start-up stays quiet.
    auto updatesFake = std::make_unique<FakeUpdateBackEnd>();
    g_updates = updatesFake.get();
    setUpdateBackEnd(std::move(updatesFake));

    _Startup(argc, argv);
    Bundle::SetResourcesFolderForTests(QStringLiteral(ZEPH_BUILD_RESOURCES_DIR));
    testing::UnitTest::GetInstance()->listeners().Append(new OpenedProgram);
    testing::UnitTest::GetInstance()->listeners().Append(new UnusedAnswers);
    const int code = RUN_ALL_TESTS();
    // As the program ends: what the application object releases goes before it.
    delete &app();
    return code != 0 ? code : (g_unanswered ? 1 : 0);
}
