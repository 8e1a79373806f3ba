// The tool column: thirteen buttons, each a thin forward to its command.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "notebooks/WRecents.h"
#include "platform/Modal.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "update/SparkleModule.h"

// Each button's clicked signal runs its member function through guarded. That gives thirteen
// buttons, each paired with one action in this table.
void MW::ConnectTools()
{
    const std::pair<BevelButton*, void (MW::*)()> table[] = {
        {BBCheckUpdate, &MW::BBCheckUpdate_Action}, {BBPrefs, &MW::BBPrefs_Action},
        {BBHelp, &MW::BBHelp_Action},               {BBPublicPrivate, &MW::BBPublicPrivate_Action},
        {BBFind, &MW::BBFind_Action},               {BBLockedUnlocked, &MW::BBLockedUnlocked_Action},
        {BBSaveAs, &MW::BBSaveAs_Action},           {BBSave, &MW::BBSave_Action},
        {BBRecents, &MW::BBRecents_Action},         {BBAddRecord, &MW::BBAddRecord_Action},
        {BBOpen, &MW::BBOpen_Action},               {BBNewData, &MW::BBNewData_Action},
        {BBPrint, &MW::BBPrint_Action},
    };
    for (const auto& [button, action] : table)
        connect(button, &BevelButton::clicked, this, [this, a = action] { guarded([this, a] { (this->*a)(); }); });
}

void MW::BBNewData_Action()
{
    DoInitDataSet(true);
}

void MW::BBOpen_Action()
{
    // The Open command offers to save first and stops when told to: asking here as well
    // would put the same question twice.
    OpenBin();
}

void MW::BBAddRecord_Action()
{
    // While entry is locked, the click only shows a warning and no record is opened.
    if (SaisieLocked) {
        modal().MsgBox(TEditFieldModule::StrDataLocked, Modal::IconCaution, TamsaBasic::Warning + QStringLiteral("!"));
        return;
    }
    OpenANewRecord();
}

void MW::BBRecents_Action()
{
    modal().ShowModal(&wRecents());
}

void MW::BBSave_Action()
{
    // A notebook that has never been saved has no path yet, so Save behaves like Save As.
    if (CurrentFileAbsolutePath.isEmpty())
        SaveAsBin();
    else
        SaveBin();
}

void MW::BBSaveAs_Action()
{
    SaveAsBin();
}

void MW::BBLockedUnlocked_Action()
{
    // The flag is toggled first, so LockUnlock sees the new state.
    SaisieLocked = !SaisieLocked;
    LockUnlock();
}

void MW::BBFind_Action()
{
    // The note being edited is stored first, so the search also covers its latest text.
    StoreInMyRecord();
    DoToolFind();
}

void MW::BBPublicPrivate_Action()
{
    DoPublicPrivate();
}

void MW::BBHelp_Action()
{
    app().DoHelp();
}

void MW::BBPrefs_Action()
{
    app().DoPrefs();
}

void MW::BBCheckUpdate_Action()
{
    SparkleModule::VerifieMiseAJour();
}

void MW::BBPrint_Action()
{
    app().DoPrint();
}
