#pragma once

#include <QLibrary>
#include <type_traits>
#include <utility>

// Resolves each (pointer, name) pair in a library loaded on first use; false when the library
// or any of the functions is missing.
template <typename... Pairs>
bool ResolveAll(QLibrary& lib, Pairs&&... pairs)
{
    const auto take = [&lib](auto& pair) {
        auto& f = pair.first;
        f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(lib.resolve(pair.second));
        return f != nullptr;
    };
    return (take(pairs) && ...);
}

// One pair for ResolveAll.
template <typename F>
std::pair<F&, const char*> Fn(F& f, const char* name)
{
    return {f, name};
}
