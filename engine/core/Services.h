#pragma once

#include <memory>

namespace engine {
namespace detail {

template <class T>
inline T* serviceInstance = nullptr;

// Keeps `instance` until `releaseServices`, which calls `forget` and then destroys it.
void adoptService(std::shared_ptr<void> instance, void (*forget)());

}  // namespace detail

// The one `T` of this run of the engine, made at first use. Every cache and manager is one of
// these and none is a plain static, so a new `Runtime` starts as clean as a new process.
// For the game's thread only.
template <class T>
T& service() {
    if (!detail::serviceInstance<T>) {
        auto instance = std::make_shared<T>();
        detail::serviceInstance<T> = instance.get();
        detail::adoptService(std::move(instance), [] { detail::serviceInstance<T> = nullptr; });
    }
    return *detail::serviceInstance<T>;
}

// The `T` if there is one. For destructors, which must not bring a service back to life.
template <class T>
T* existingService() {
    return detail::serviceInstance<T>;
}

// Destroys every service, the latest first.
void releaseServices();

}  // namespace engine
