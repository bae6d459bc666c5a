#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class Phase1 : public Level<Phase1> {
public:
    void init() {
        open({"Phase1"});
        addSettingPanel();
    }
};

}  // namespace sunquill
