#pragma once

#include <memory>

namespace tendrel {

/// Tells whether an `Owner` is still alive, without keeping it so.
class Lifetime {
public:
    Lifetime() = default;
    bool isAlive() const { return !token_.expired(); }
    bool operator==(const Lifetime& other) const { return isAlive() && token_.lock() == other.token_.lock(); }

private:
    friend class Owner;
    explicit Lifetime(const std::shared_ptr<bool>& token) : token_(token) {}

    std::weak_ptr<bool> token_;
};

/// Whatever listens, waits or animates names an owner and ends with it. Derive from it virtually.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Lifetime lifetime() const { return Lifetime(token_); }
    bool isAlive() const { return token_ != nullptr; }

protected:
    /// Silences everything that this owner owns, ahead of its destruction.
    void endLifetime() { token_.reset(); }
    void renewLifetime() { token_ = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>();
};

/// An owner held as a member, for listeners and timers that end together before their object does.
class Scope final : public Owner {
public:
    /// Ends all that was begun in this scope; the scope can be used again.
    void clear() { renewLifetime(); }
};

/// A pointer that turns null when the object it points to is disposed or destroyed.
template <class T>
class Watched {
public:
    Watched() = default;
    Watched(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime()) {}

    T* get() const { return lifetime_.isAlive() ? object_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

/// Frees `object` once the current event has ended, so that it may be given up from inside its own handler.
void retire(std::shared_ptr<void> object);

} // namespace tendrel
