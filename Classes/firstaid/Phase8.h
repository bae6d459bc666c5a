#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class Phase8 : public Level<Phase8> {
public:
    void init() {
        open({"Phase8"});
        addSettingPanel();
    }
};

}  // namespace sunquill
