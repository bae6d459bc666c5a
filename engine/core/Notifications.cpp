/*
 * Keeps weak references to observers, so dropping a subscription ends it, and its expired entry is
 * swept at the next `observe`.
 */
#include "engine/core/Notifications.h"

namespace engine {

Notifications::Subscription Notifications::observe(std::string_view name,
                                                   std::function<void()> callback) {
    std::erase_if(observers_, [](const auto& observer) { return observer.expired(); });
    auto observer = std::make_shared<Observer>(Observer{std::string(name), std::move(callback)});
    observers_.push_back(observer);
    return observer;
}

void Notifications::post(std::string_view name) {
    // Walks a copy, since a callback may call `observe` and change the list.
    for (const auto& entry : std::vector(observers_)) {
        const auto observer = entry.lock();
        if (observer && observer->name == name) observer->callback();
    }
}

}  // namespace engine
