#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

// Runs an entry point that Qt calls; an exception ends it and is reported by the
// application's unhandled-exception event, and the program goes on.
void ReportUnhandled(const std::exception& error);

template <typename F>
void guarded(F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        ReportUnhandled(e);
    } catch (...) {
        ReportUnhandled(std::runtime_error("unknown error"));
    }
}
