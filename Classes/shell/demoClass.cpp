/*
 * Passes the game's requests to its host, mostly as calls that name the host's method in a string.
 * setMultiTouchOn also switches the game's own input, and ScaleMyView_Global works on the running
 * scene, from the pixels in the globals and the stored banner position.
 */
#include "Classes/shell/demoClass.h"

#include "Classes/kit/Engine.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/StoredSettings.h"
#include "engine/host/Application.h"
#include "engine/host/HostPort.h"
#include "engine/input/Input.h"

namespace sunquill {
namespace {

void callActivity(std::string_view method) {
    callHost({HostClass::activity, method, HostSignature::returnsActivity});
}

}  // namespace

void demoClass::ZYLPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::ZYLPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::ZYLPromotion_ShowHomeScreenPopup(bool mainScreenIsUp) {
    callActivity(mainScreenIsUp ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::My_LanguageCodeIs(int language) {
    callHost({HostClass::activity, "call_multilang", HostSignature::takesText,
              std::to_string(language)});
}

void demoClass::ShowFullScreenAd() { Application::ShowFullScreenAd(); }

void demoClass::setMultiTouchOn(bool on) {
    input().setMultiTouch(on);
    callHost({HostClass::glView, on ? "multitouchon" : "multitouchoff"});
}

void demoClass::Open_Share_Sheet() {
    callHost({HostClass::bridge, "SaveImageAndroidJNI", HostSignature::takesText, kSavedPicture});
}

void demoClass::ScaleMyView_Global() {
    Scene* const scene = director().runningScene();
    if (!scene) return;

    const float pixels = globals().ScalePixels;
    const bool bannerAtBottom = settings().getBool(kAdGravityBottom);
    // 89 gives 0.9. With the banner not at the bottom a negative value works too: -91 gives -0.9,
    // which becomes 0.9 below.
    auto scale = static_cast<float>(pixels / 100.0 + 0.01);
    if (!bannerAtBottom) {
        logDebug(format("Scale :e %f", pixels));
        scale = std::abs(scale);
    }
    // The anchored edge stays put while the scene shrinks: the top edge for a bottom banner,
    // otherwise the bottom edge.
    scene->setAnchor({0.5f, bannerAtBottom ? 1.0f : 0.0f});
    logDebug(format("Scale : %f", scale));
    // Spares a needless animation and a write to storage when the scene already has this scale.
    if (scale == scene->scaleY()) return;

    scene->run(scaleTo(0.5f, 1, scale));
    store(kScaleRatio, scale);
}

}  // namespace sunquill
