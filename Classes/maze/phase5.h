#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class phase5 : public Level<phase5> {
public:
    void init() {
        open({"phase5"});
        addSettingPanel();
    }
};

}  // namespace sunquill
