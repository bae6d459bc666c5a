#pragma once

#include "Classes/kit/Screen.h"
#include "Classes/shell/GoogleAnalytics.h"

namespace sunquill {

class LevelScreen : public Screen<LevelScreen> {
public:
    void init() { GoogleAnalytics::sendScreen("sunquill_LevelScreen"); }
};

}  // namespace sunquill
