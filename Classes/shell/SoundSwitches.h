#pragma once

// The music and voice switches, which the main screen and every settings panel have.

namespace sunquill {

// The click of every menu button.
inline constexpr const char* PanelClickSound = "Other button.mp3";

void toggleMusic();
void toggleVoice();

// What each switch shows as things stand.
const char* musicSwitchPicture();
const char* voiceSwitchPicture();

}  // namespace sunquill
