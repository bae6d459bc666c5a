// The plaster fills two cracks, and then the wall gets one of eight wallpapers.

#include <algorithm>

#include "Classes/kit/Motions.h"
#include "Classes/kit/Previews.h"
#include "Classes/repair/Phase3.h"

namespace sunquill::repair {
namespace {

// fillCrack tests for an opacity of exactly 0, so this step must divide the opacity a crack starts
// with. From 255, 51 rubs reach 0, and the next rub marks the crack done.
constexpr Opacity kFadePerRub = 5;
constexpr float kPanelSeconds = 0.7f;

// The flying preview and the wall itself both take their file name from here, so they show the
// same picture: 3 gives "Phase3_bg_bg03.png".
std::string wallpaper(int wall) { return format("Phase3_bg_bg0%d.png", wall); }

}  // namespace

void Phase3::pickUpPlaster() {
    if (!std::exchange(wallVoiceSaid, true)) playEffect("LET'S COLOR THE WALLS .mp3");
    for (const CrackIndex crack : {crackL, crackM}) {
        showMarker(kCracks[crack].marker, !cracks[crack].done);
    }
}

void Phase3::dragPlaster() {
    for (const CrackIndex crack : {crackL, crackM}) {
        // Both cracks are tested on each move, so a single move that meets both rubs both.
        if (meets(tool(ToolNumber::plaster).cursor, kCracks[crack].rubbed)) fillCrack(crack);
    }
    if (!std::ranges::all_of(cracks, &Crack::done)) return;
    finishTool(ToolNumber::plaster);
    putAway(ToolNumber::plaster);
    wall_ChangeScroll();
}

// One rub. Over a finished crack the plaster stays in the hand, for the other one.
void Phase3::fillCrack(std::size_t index) {
    hideMarkers();
    Crack& crack = cracks[index];
    if (crack.picture->opacity() == 0) {
        // A crack is done on the first rub that finds it clear, not on the one that clears it. The
        // exchange keeps later rubs from repeating the burst.
        if (!std::exchange(crack.done, true)) burstAt(kCracks[index].burst);
        tool(ToolNumber::plaster).returns = false;
        return;
    }
    crack.picture->setOpacity(crack.picture->opacity() - kFadePerRub);
    // The fade above goes on with each rub, while the lock keeps a quick series of rubs from
    // starting the sound over and over.
    if (std::exchange(paintSoundLock, true)) return;
    playEffect("color paint.mp3");
    scheduleOnce(&Phase3::colorBrush_SoundStop, 0.7f);
}

void Phase3::wall_ChangeScroll() {
    wallPanelShown = true;
    playEffect("CHOOSE YOUR FAVORITE COLOR .mp3");
    wallPanel = addChild(DesignPanel::create({
        .buttonPictures = "Phase3_Pannel_wall0%d.png",
        .previousPicture = "phase2_left.png",
        .panelSeconds = kPanelSeconds,
        .doneScale = 0.8f,
        .arrowSound = "tap button.mp3",
        .onDesign = callbackTo(this, &Phase3::wall_Action),
        .onDone = [this] { wallPanel->slideOut(kPanelSeconds); },
    }));
}

void Phase3::wall_Action(MenuItem* item) {
    chosenWall = item->tag();
    playEffect("color fill tap.mp3");
    item->run(squeeze(0.3f, 0.85f));

    wallSwatch->setScale(0);
    launchPreview(wallSwatch, wallpaper(chosenWall), touchPoint,
                  sequence(delay(0.2f), flyTo({520, 573}, 0.8f, 0.5f)));

    // No other design can be tapped until wall_TextureChange runs, so chosenWall still names the
    // previewed paper when the wall gets it.
    wallPanel->setDesignsEnabled(false);
    scheduleOnce(&Phase3::wall_TextureChange, 1);
}

void Phase3::wall_TextureChange() {
    wallSwatch->setScale(0);
    playEffect("background change sparkle.mp3");
    praise();
    addParticles(this, kTaskBurst, {471, 612}, {.z = kFrontZ});
    wallPicture->setPicture(wallpaper(chosenWall));
    wallPanel->setDesignsEnabled(true);
}

void Phase3::wall_ColorTouchOff() {
    wallPanel->slideOut(kPanelSeconds);
    wallPanelShown = false;
}

}  // namespace sunquill::repair
