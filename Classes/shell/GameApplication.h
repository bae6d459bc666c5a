#pragma once

#include "engine/host/Application.h"

namespace sunquill {

// The whole game, as a host starts, pauses and resumes it.
class GameApplication final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace sunquill
