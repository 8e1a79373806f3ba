#pragma once

#include <QLibrary>
#include <memory>
#include <type_traits>
#include <utility>

// The object a module makes through the one function it exports (a new T), or nothing when the
// module or the function is missing. The module stays loaded for the run: its objects live as long.
template <typename T>
std::unique_ptr<T> MakeFromModule(const QString& path, const char* make)
{
    QLibrary module(path);
    if (const auto f = reinterpret_cast<T* (*)()>(module.resolve(make)))
        return std::unique_ptr<T>(f());
    return nullptr;
}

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
