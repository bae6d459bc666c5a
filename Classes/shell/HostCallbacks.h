#pragma once

// What the host tells the game: the natives of its bridge class. All on the game's thread.

namespace sunquill::AndroidJNI {

void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

// `percent` is decimal text from 0 to 100: how much of its height the scene keeps beside a banner.
// Null, a text that does not begin with a whole number, or a number outside that range, is logged
// and ignored.
void ScaleMyView(const char* percent);

}  // namespace sunquill::AndroidJNI
