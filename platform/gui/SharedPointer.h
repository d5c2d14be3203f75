/*
 * An intrusive reference holder: it calls remember on taking an object and forget on letting it
 * go, and a move hands the reference over without touching the count.
 */
#pragma once

#include <utility>

namespace VSTGUI {

// Holds one reference on a CBaseObject for its own lifetime.
template <class T>
class SharedPointer {
public:
    SharedPointer() = default;
    explicit SharedPointer(T* object) : object(object)
    {
        if (object)
            object->remember();
    }
    SharedPointer(const SharedPointer& other) : SharedPointer(other.object) {}
    SharedPointer(SharedPointer&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ~SharedPointer()
    {
        if (object)
            object->forget();
    }
    // Taking the argument by value lets one swap serve both copy and move assignment. The old
    // object is forgotten when other goes out of scope.
    SharedPointer& operator=(SharedPointer other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    T* object = nullptr;
};

} // namespace VSTGUI
