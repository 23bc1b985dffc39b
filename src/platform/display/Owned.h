#pragma once

#include "platform/display/DisplayObject.h"

#include <QPointer>

#include <utility>

namespace tendrel {

/// Holds a display object that has no parent yet, or lives in someone else's (the overlay, a pop-up layer), and
/// disposes it when replaced, reset or destroyed. It is empty once the object has been disposed by anyone.
template <typename T>
class Owned {
public:
    Owned() = default;
    Owned(T& object) : object_(&object) {}
    template <std::derived_from<T> U>
    Owned(std::unique_ptr<U> object) : object_(object.release()) {}
    Owned(Owned&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Owned() { reset(); }

    Owned& operator=(Owned other) noexcept {
        object_.swap(other.object_);
        return *this;
    }

    void reset() {
        if (const QPointer<DisplayObject> object = std::exchange(object_, nullptr))
            object->dispose();
    }

    T* get() const { return object_ && !object_->isDisposed() ? static_cast<T*>(object_.data()) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<DisplayObject> object_;
};

} // namespace tendrel
