#pragma once

#include "Classes/kit/LevelScene.h"

namespace sunquill {

class phase_2 : public Level<phase_2> {
public:
    void init() {
        open({"phase_2"});
        addSettingPanel();
    }
};

}  // namespace sunquill
