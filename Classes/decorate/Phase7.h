#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class Phase7 : public Level<Phase7> {
public:
    void init() {
        open({"Phase7"});
        addSettingPanel();
    }
};

}  // namespace sunquill
