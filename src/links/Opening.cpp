/*
 * Turns a failed open into a warning box. OpenOrSay hands the target to the launcher with a
 * callback for failure, and that callback builds the text with CannotOpenText and shows it.
 */
#include "links/Opening.h"

#include "app/Guard.h"
#include "links/CommonPathsTexts.h"
#include "platform/Launcher.h"
#include "platform/Modal.h"
#include "texts/TamsaBasicTexts.h"

QString CannotOpenText(const QString& target)
{
    return launcher().OpenerMissing() ? CommonPathsModule::StrNoOpener : CommonPathsModule::StrCannotOpen.arg(target);
}

void SayCannotOpen(const QString& target)
{
    modal().MsgBox(CannotOpenText(target), Modal::IconCaution, TamsaBasic::Warning + QStringLiteral(" !"));
}

void OpenOrSay(const QString& absolutePath)
{
    // The path is captured by value, so the callback still holds it when the launcher reports the
    // failure after OpenOrSay has returned.
    launcher().OpenFile(absolutePath, [absolutePath] { guarded([&] { SayCannotOpen(absolutePath); }); });
}

void OpenOrSay(const QUrl& url)
{
    const QString shown = url.toString();
    launcher().OpenUrl(url, [shown] { guarded([&] { SayCannotOpen(shown); }); });
}
