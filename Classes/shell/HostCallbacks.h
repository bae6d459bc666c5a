#pragma once

// What the host tells the game: the natives of its bridge class. All on the game's thread.

namespace sunquill::AndroidJNI {

void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

// `percent` is decimal text: how much of its height the scene keeps beside a banner. Null, or a
// text that does not begin with a number that fits an int, is logged and ignored.
void ScaleMyView(const char* percent);

}  // namespace sunquill::AndroidJNI
