/*
 * Makes the single updater at start and routes update checks to it. Each entry runs inside
 * catchingUpdaterException, so an NSExceptionMBS from the updater's constructor or from a check
 * becomes a message box.
 */
#include "update/SparkleModule.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "platform/Bundle.h"
#include "platform/Modal.h"
#include "platform/NetworkInfo.h"
#include "update/TSUUpdater.h"

namespace SparkleModule {

std::unique_ptr<TSUUpdater> Sparkle;

namespace {
// The updater's exception ends the routine with its message.
template <typename F>
void catchingUpdaterException(F&& body)
{
    try {
        body();
    } catch (const NSExceptionMBS& e) {
        modal().MsgBox(e.message());
    }
}
} // namespace

void InitSparkle()
{
    catchingUpdaterException([] {
        const auto folder = FolderItem::FromPath(Bundle::ExecutableFolder());
        if (!folder) {
            // The program goes on without its updater; the update command then says so.
            gSparkleOn = false;
            qWarning("Update: the executable's folder gives no file reference");
            return;
        }
        // The back end must load before TSUUpdater is made, since its constructor throws without a
        // configuration.
        if (!SUUpdaterMBS::LoadFramework(folder->Child(QStringLiteral("Sparkle.framework")))) {
            modal().MsgBox(StrSparkleInitError);
            gSparkleOn = false;
            return;
        }
        Sparkle = std::make_unique<TSUUpdater>();
        // Set only once the updater exists; a throwing constructor leaves this false and Sparkle
        // empty.
        gSparkleOn = true;
        Sparkle->CheckVersion();
        if (CheckAtStart)
            Sparkle->checkForUpdates();
        // Reached only when the updater was made and the start check threw nothing.
        SetMenuVisible(QStringLiteral("MenuCheckUpdate"), gSparkleOn);
    });
}

void ReleaseSparkle()
{
    Sparkle.reset();
    gSparkleOn = false;
}

void VerifieMiseAJour()
{
    catchingUpdaterException([] { CheckUpdate(true); });
}

void CheckUpdate(bool interactive)
{
    catchingUpdaterException([interactive] {
        // A connection is required before either kind of check.
        if (!networkInfo().Connected()) {
            modal().MsgBox(StrNotWebConnected);
            return;
        }
        if (gSparkleOn && Sparkle) {
            if (interactive)
                Sparkle->checkForUpdates();
            else
                Sparkle->checkForUpdateInformation();
            return;
        }
        // Without an updater, the user is told that initialisation failed.
        app().GetNetworkInterface();
        modal().MsgBox(StrSparkleInitError);
    });
}

} // namespace SparkleModule
