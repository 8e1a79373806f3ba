#include "links/Opening.h"

#include "app/Guard.h"
#include "links/CommonPathsTexts.h"
#include "platform/Launcher.h"
#include "platform/Modal.h"
#include "texts/TamsaBasicTexts.h"

void SayCannotOpen(const QString& target)
{
    const QString text = launcher().OpenerMissing() ? CommonPathsModule::StrNoOpener
                                                    : CommonPathsModule::StrCannotOpen.arg(target);
    modal().MsgBox(text, Modal::IconCaution, TamsaBasic::Warning + QStringLiteral(" !"));
}

void OpenOrSay(const QString& absolutePath)
{
    launcher().OpenFile(absolutePath, [absolutePath] { guarded([&] { SayCannotOpen(absolutePath); }); });
}

void OpenOrSay(const QUrl& url)
{
    const QString shown = url.toString();
    launcher().OpenUrl(url, [shown] { guarded([&] { SayCannotOpen(shown); }); });
}
