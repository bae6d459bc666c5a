#pragma once

#include <utility>

namespace engine {

template <class T>
class Ref;

// The base of everything that is shared by counting references. Only `Ref` touches the count.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class Ref;

    void retain() { ++references_; }
    void release();

    int references_ = 0;
};

// An owning handle to an `Object`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const Ref&, const Ref&) = default;

private:
    T* object_ = nullptr;
};

// Keeps the object alive until the end of the frame.
void autorelease(Object* object);

// Lets go of everything handed to `autorelease`. The director does this after each frame.
void drainAutoreleasePool();

// A new object that lives until the end of the frame, or as long as a parent or a `Ref` holds it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    autorelease(object);
    return object;
}

}  // namespace engine
