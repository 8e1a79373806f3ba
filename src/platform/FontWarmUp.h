#pragma once

// The fonts' set-up, run on a thread of its own while the start builds the window: first
// fontconfig's configuration (from the start of main, before any Qt object exists), then, once
// the application object exists, Qt's font database. The window's first text then finds them
// ready instead of waiting for them. Nothing runs unless Begin was called.
namespace FontWarmUp {
void Begin();
// Once the QGuiApplication exists.
void FillDatabase();
// Waits for the thread; called before the QGuiApplication goes.
void Wait();
} // namespace FontWarmUp
