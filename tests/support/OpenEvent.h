#pragma once

#include "app/App.h"
#include "support/ScriptedModal.h"

// Runs the open event as a start does; with no notebook in the fresh home the first-run
// window shows and is closed at once.
inline void RunOpenEvent()
{
    testModal().OnShowModal(QStringLiteral("WInformations"), [](QWidget*) {});
    app().Event_Open();
    testModal().ClearPrompts();
}
