/*
 * Reports whether Shift is held, from Qt's live keyboard modifiers unless a test has set an
 * override.
 */
#include "platform/Keyboard.h"

#include <QGuiApplication>

namespace Keyboard {
namespace {
std::optional<bool> g_shift;
}

bool AsyncShiftKey()
{
    if (g_shift)
        return *g_shift;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void OverrideShiftKey(std::optional<bool> down)
{
    g_shift = down;
}

} // namespace Keyboard
