/*
 * Shows the splash picture, hides the host's more-games button and changes to the main screen from
 * a scheduled callback instead of within init.
 */
#include "Classes/shell/SplashActivity.h"

#include "Classes/kit/Nodes.h"
#include "Classes/shell/Main_Screen.h"
#include "Classes/shell/demoClass.h"

namespace sunquill {

void SplashActivity::init() {
    demoClass::ZYLPromotion_HideMoreButton();
    addSprite(this, "splash_wrenfold.png", kWindowCentre);
    schedule(&SplashActivity::redirect, 0);
}

void SplashActivity::redirect() { director().replaceScene(Main_Screen::scene()); }

}  // namespace sunquill
