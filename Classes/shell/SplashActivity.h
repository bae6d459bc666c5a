#pragma once

#include "Classes/kit/Screen.h"

namespace sunquill {

// The first scene. It is drawn once, and stays on screen while the main screen is built.
class SplashActivity : public Screen<SplashActivity> {
public:
    void init();

private:
    void redirect();
};

}  // namespace sunquill
