// A broken arm: the scanner finds the fracture, and then the cast goes on.

#include "Classes/firstaid/Phase8.h"
#include "Classes/kit/Motions.h"
#include "engine/scene/RenderTexture.h"

namespace sunquill::firstaid {
namespace {

constexpr const char* kCast = "pahse8_cast.png";
constexpr Point kFractureBurst{703, 402};
constexpr Point kScannerHome{625, 399};

// The scanner hangs on its cable, and its screen is below the finger that holds its handle.
constexpr Point kScannerFromFinger{-30, 150};
constexpr Point kWindowFromFinger{-30, -160};
constexpr Point kProbeFromFinger{-30, -150};
constexpr float kLowestFinger = 241;
constexpr Point kScreenFromScanner = kWindowFromFinger - kScannerFromFinger;

// Large, so that a break that is well inside the window is found without careful aim.
constexpr Size kProbeBox{84, 56};

// Moves the anchor to the screen's centre, so that the part stays round the window as it wobbles.
Sprite* anchoredAtScreen(Sprite* part) {
    part->setAnchor({0.5f, 0.5f + kScreenFromScanner.y / part->size().height});
    part->setPosition(part->position() + kScreenFromScanner);
    return part;
}

}  // namespace

void Phase8::addCastMark() {
    castMark = addMark(kCast, "R_Hand3", {-15, 30}, Follows::scale);
    castMark->setRotation(20);
    castMark->setVisible(false);
}

void Phase8::addXrayProps() {
    xrayPicture = addHidden(isBoy() ? "scalaton (2).png" : "skeleton_girl_break.png", {628, 387});
    xrayTexture =
        addNode(this, RenderTexture::create(1024, 768), kWindowCentre, {.visible = false});
    xrayScanner1 = anchoredAtScreen(addHidden("phase3_xray_use01.png", kScannerHome, kToolZ));
    xrayScanner2 = anchoredAtScreen(addHidden("phase3_xray_use02.png", kScannerHome, kToolZ));
    xrayWindow = addNode(this, Sprite::create(xrayTexture->texture()), kParked, {.z = 40});
    xrayWindow->setFlippedY(true);  // a rendered picture lies upside down
    castTool = addSprite(this, kCast, kParked, {.z = kToolZ});
}

void Phase8::addFractureTarget() {
    fractureTarget = addHitBox(this, {712, 391}, 0.2f);
    scanProbe = addHitBox(this, kParked, 1);
    scanProbe->setSize(kProbeBox);
}

void Phase8::addCastArrow() {
    castArrow = addArrow({732, 377});
    castArrow->setZOrder(0);  // under the cast
    castArrow->run(forever(jump(1, 10, 2)));
}

void Phase8::ClearTexture() {
    xrayTexture->clear({0, 0, 0, kOpaque});
    xrayPicture->setVisible(true);
    xrayTexture->render(*xrayPicture);
    xrayPicture->setVisible(false);
}

void Phase8::pickUpScanner() {
    xrayScanBegun = true;
    secondTool.sprite->setVisible(false);
    xrayScanner1->setVisible(true);
    xrayScanner2->setVisible(true);
    ClearTexture();
    startScan();
}

void Phase8::startScan() {
    patient->setToSetupPose();
    xrayScanning = true;
}

// Once the scanner is out, a touch anywhere takes it again.
void Phase8::resumeScan() {
    if (!xrayScanBegun || xrayScanDone) return;
    if (isTouched(xrayScanner1, touchPoint)) playEffect("tap button.mp3");
    startScan();
}

// The window shows the very piece of the skeleton's picture that it lies over.
void Phase8::placeScanner() {
    const Point centre = touchPoint + kWindowFromFinger;
    const Size window{xrayScanner2->size().width / 2, xrayScanner2->size().height / 10};
    xrayWindow->setTextureRect(
        Rect::at(centre - Point{window.width / 2, window.height / 2}, window));
    for (Node* const part : {xrayScanner1, xrayScanner2, xrayWindow}) part->setPosition(centre);
    scanProbe->setPosition(touchPoint + kProbeFromFinger);
}

void Phase8::dragScanner() {
    if (!xrayScanning) return;
    settingPanel->HideSettingPanel();
    if (touchPoint.y <= kLowestFinger) return;
    placeScanner();
    if (!std::exchange(toolSoundPlaying, true)) {
        toolSoundId = playEffect("scanning.mp3");
        scheduleOnce(&Phase8::sound_stop, 0.5f);
    }
    if (meets(scanProbe, fractureTarget)) findFracture();
}

void Phase8::sound_stop() {
    toolSoundPlaying = false;
    audio().stopEffect(toolSoundId);
}

void Phase8::findFracture() {
    xrayScanning = false;
    secondTool.sprite->setOpacity(kUsedOpacity);
    settingPanel->ShowSettingPanel();
    playEffect("A AW THERE IS A FRACTURE .mp3");
    for (Node* const part : {xrayScanner1, xrayScanner2}) part->run(squeeze(0.2f, 0.9f));
    scheduleOnce(&Phase8::spray_xray_work_complet, 2);
}

void Phase8::spray_xray_work_complet() {
    xrayScanning = false;
    xrayScanDone = true;
    tools_complt_particl(kFractureBurst);
    patient->queue("Ideal_Sad", Play::loop);
    for (Node* const part : {xrayScanner1, xrayScanner2, xrayWindow}) part->setVisible(false);
    putBack(secondTool);
    scheduleOnce(&Phase8::x_ray_work_done, 1);
}

void Phase8::x_ray_work_done() {
    castTappable = true;
    thornTray->setPosition(kTrayPlace);
    offerCast();
}

void Phase8::offerCast() {
    castTool->setPosition({872, 180});
    castTool->run(pulse(0.7f, 0.85f));
}

void Phase8::pickUpCast() {
    if (!castTappable || !isTouched(castTool, touchPoint)) return;
    playEffect("tap button.mp3");
    castIdle = false;
    castArrow->setVisible(true);
    castTool->stopAllActions();
    glance("Lookaround_Down_Right_Sad");
}

void Phase8::dragCast() {
    if (castIdle) return;
    carry(castTool, {0, 80});
    if (!meets(castTool, fractureTarget)) return;

    reachInjury(secondTool, castArrow);
    tools_complt_particl(kFractureBurst);
    castTappable = false;
    castIdle = true;
    castTool->setVisible(false);
    castMark->setVisible(true);
    castMark->run(jump(0.2f, 20));
    thornTray->setPosition(kParked);
    completeRound(secondTool);
}

void Phase8::releaseCast() {
    if (std::exchange(castIdle, true)) return;
    castArrow->setVisible(false);
    offerCast();
}

}  // namespace sunquill::firstaid
