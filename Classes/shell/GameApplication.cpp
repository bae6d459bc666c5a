#include "Classes/shell/GameApplication.h"

#include "Classes/shell/GameLanguage.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/SplashActivity.h"
#include "Classes/shell/StoredSettings.h"
#include "Classes/shell/demoClass.h"
#include "engine/storage/Files.h"

namespace sunquill {
namespace {

// A write that is stopped midway, by a crash or a kill, leaves its draft behind.
void removeLeftDrafts() {
    if (!files().hasWritableFolder()) return;
    engine::removeLeftDrafts(files().writableFolder(), [](std::string_view name) {
        return name == Settings::kFileName || name == kSavedPicture;
    });
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    removeLeftDrafts();
    GoogleAnalytics::setTrackerWithTrackingId(SUNQUILL_ANALYTICS_ID);
    globals().My_ScreenSize = kWindowSize;
    audio().playMusic("screeen 2.mp3");
    announceLaunchLanguage();
    settings().set(kScaleRatio, 1.0f);  // written with the next, as each write waits for the disk
    store(kAdGravityBottom, true);
    director().replaceScene(SplashActivity::scene());
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadZYLPromotion();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    director().pause();
    audio().pauseMusic();
    audio().setEffectsVolume(0);
}

void GameApplication::applicationWillEnterForeground() {
    director().resume();
    audio().resumeMusic();
    if (globals().vocal_Sound) audio().setEffectsVolume(1);
}

}  // namespace sunquill
