#pragma once

namespace tavorix::os {

/// Shows the busy mouse pointer over every window of the program while it lives; the pointer that was
/// showing comes back when it goes, whichever way the step it covers ends. Without a windowing
/// application it does nothing.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool shown_ = false;
};

} // namespace tavorix::os
