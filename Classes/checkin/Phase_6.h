#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class Phase_6 : public Level<Phase_6> {
public:
    void init() {
        open({"Phase_6"});
        addSettingPanel();
    }
};

}  // namespace sunquill
