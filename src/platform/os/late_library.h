#pragma once

#include <QLibrary>

#include <optional>

namespace tavorix::os {

/// A shared library opened by name when an action first needs it, rather than linked: a linked library is
/// loaded, with every library it needs in turn, at each start of the program, whether it is used or not.
/// Once loaded it stays for the rest of the run.
class LateLibrary {
public:
    /// libNAME.so.VERSION where libraries are numbered so.
    LateLibrary(const QString& name, int version) : library_(name, version) { loaded_ = library_.load(); }

    /// Finds a function by its name, as `decltype(&function)` declares it; null when it is not there.
    template <class Function>
    LateLibrary& find(Function& function, const char* name)
    {
        function = loaded_ ? reinterpret_cast<Function>(library_.resolve(name)) : nullptr;
        complete_ = complete_ && function;
        return *this;
    }

    /// Whether it was loaded and has every function asked of it.
    bool complete() const { return loaded_ && complete_; }

private:
    QLibrary library_;
    bool loaded_ = false;
    bool complete_ = true;
};

/// The functions that `find` gathers into an `Api`, looked for the first time they are asked for and kept for
/// the rest of the run; null, then and after, when `find` says they are not all there.
template <class Api, class Find>
const Api* loadOnce(Find find)
{
    static const std::optional<Api> loaded = [&]() -> std::optional<Api> {
        Api api{};
        return find(api) ? std::optional<Api>(api) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace tavorix::os
