#pragma once

// The fonts' set-up, run on a thread of its own while the start builds the menus and the
// window: fontconfig's configuration, then Qt's font database. The window's first text then
// finds them ready instead of waiting for them. Begun once the QGuiApplication exists: begun
// earlier, the thread slows the loading of Qt's plugins more than it saves.
namespace FontWarmUp {
void Begin();
// Waits for the thread; called before the QGuiApplication goes.
void Wait();
} // namespace FontWarmUp
