#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class Phase4 : public Level<Phase4> {
public:
    void init() {
        open({"Phase4"});
        addSettingPanel();
    }
};

}  // namespace sunquill
