#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class Phase3 : public Level<Phase3> {
public:
    void init() {
        open({"Phase3"});
        addSettingPanel();
    }
};

}  // namespace sunquill
