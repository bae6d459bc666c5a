#pragma once

#include <string>

namespace sunquill {

// Hands screen reports to the host's analytics class. The game itself never uses the network.
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};

}  // namespace sunquill
