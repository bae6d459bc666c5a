#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Services.h"

namespace engine {

// Posted when the host has made a new GL context and everything in the old one is gone.
inline constexpr std::string_view kComeToForeground = "event_come_to_foreground";

// Named events between parts that do not know each other.
class Notifications {
public:
    // The observer is called for as long as this handle is kept.
    using Subscription = std::shared_ptr<void>;

    [[nodiscard]] Subscription observe(std::string_view name, std::function<void()> callback);
    void post(std::string_view name);

private:
    struct Observer {
        std::string name;
        std::function<void()> callback;
    };

    std::vector<std::weak_ptr<Observer>> observers_;
};

inline Notifications& notifications() { return service<Notifications>(); }

}  // namespace engine
