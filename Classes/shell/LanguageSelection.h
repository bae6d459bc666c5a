#pragma once

#include "Classes/kit/Screen.h"
#include "Classes/shell/GameLanguage.h"

namespace sunquill {

// The popup of flags. It takes every touch until it is closed, or a language is picked and a new
// main screen replaces the scene. The back key is the business of the screen that opened it.
class LanguageSelection : public Screen<LanguageSelection> {
public:
    void init();

private:
    void Button_TouchMethod(MenuItem* item);  // a flag, the close button or the veil
    void close();
    void choose(GameLanguage language);
    void putAway();
};

}  // namespace sunquill
