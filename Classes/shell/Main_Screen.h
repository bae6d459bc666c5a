#pragma once

#include "Classes/kit/Screen.h"
#include "Classes/shell/GoogleAnalytics.h"

namespace sunquill {

class Main_Screen : public Screen<Main_Screen> {
public:
    void init() { GoogleAnalytics::sendScreen("sunquill_Main_Screen"); }
};

}  // namespace sunquill
