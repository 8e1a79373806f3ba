/*
 * Keeps the process-wide update back end, a FeedBackEnd made on first use, and forwards each
 * updater call to it. setUpdateBackEnd swaps in another back end and returns the previous one, so
 * it can be restored.
 */
#include "update/SUUpdaterMBS.h"

#include "update/FeedBackEnd.h"

#include <QApplication>
#include <QWidget>

namespace {
std::unique_ptr<UpdateBackEnd>& current()
{
    static std::unique_ptr<UpdateBackEnd> b = std::make_unique<FeedBackEnd>();
    return b;
}

bool anyWindowShown()
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // Only visible plain windows and dialogs count; a check made while none is shown is
        // treated as the start's.
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            return true;
    }
    return false;
}
} // namespace

UpdateBackEnd& updateBackEnd()
{
    return *current();
}

std::unique_ptr<UpdateBackEnd> setUpdateBackEnd(std::unique_ptr<UpdateBackEnd> b)
{
    std::swap(current(), b);
    return b;
}

bool SUUpdaterMBS::LoadFramework(const FolderItem& folder)
{
    return updateBackEnd().Load(folder);
}

SUUpdaterMBS::SUUpdaterMBS()
{
    updateBackEnd().Created(*this);
}

SUUpdaterMBS::~SUUpdaterMBS() = default;

void SUUpdaterMBS::checkForUpdates()
{
    updateBackEnd().Check(*this, anyWindowShown() ? UpdateBackEnd::Mode::Interactive : UpdateBackEnd::Mode::AtStart);
}

void SUUpdaterMBS::checkForUpdateInformation()
{
    updateBackEnd().Check(*this, UpdateBackEnd::Mode::Information);
}
