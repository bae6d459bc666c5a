/*
 * Flips the music and voice flags in the globals and sets the matching volume to 1 or 0; the
 * picture functions read the same flags.
 */
#include "Classes/shell/SoundSwitches.h"

#include "Classes/kit/Engine.h"
#include "Classes/shell/Globals.h"

namespace sunquill {

void toggleMusic() {
    const bool on = globals().music = !globals().music;
    audio().setMusicVolume(on ? 1 : 0);
    playEffect(PanelClickSound);
}

void toggleVoice() {
    const bool on = globals().vocal_Sound = !globals().vocal_Sound;
    audio().setEffectsVolume(on ? 1 : 0);
    // With the effects volume at 0 a click would not be heard.
    if (on) playEffect(PanelClickSound);
}

const char* musicSwitchPicture() {
    return globals().music ? "Setting_3.png" : "Setting_sound-off.png";
}

const char* voiceSwitchPicture() {
    return globals().vocal_Sound ? "Setting_4.png" : "Setting_vocal-off.png";
}

}  // namespace sunquill
