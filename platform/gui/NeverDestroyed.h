#pragma once

namespace VSTGUI {

// The process's one T, made on first use and never destroyed: a host may
// close instances and editors from its own exit handlers, after every static
// made since it started has gone. Reachable to the end, it is no leak.
template <class T>
T& neverDestroyed()
{
    static T& object = *new T;
    return object;
}

} // namespace VSTGUI
