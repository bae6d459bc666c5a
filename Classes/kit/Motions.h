#pragma once

#include "Classes/kit/Engine.h"

// The small movements that all screens share.

namespace sunquill {

// Shrinks to `small` and grows back to `full`, each in `seconds`.
inline Action squeeze(float seconds, float small, float full = 1) {
    return sequence(scaleTo(seconds, small), scaleTo(seconds, full));
}

// The same without end: "touch me".
inline Action pulse(float seconds, float small, float full = 1) {
    return forever(squeeze(seconds, small, full));
}

// To one point and then the other without end, each leg in `seconds`.
inline Action shuttle(float seconds, Point first, Point second) {
    return forever(moveTo(seconds, first), moveTo(seconds, second));
}

// To one angle and then the other without end, each turn in `seconds`.
inline Action sway(float seconds, float first, float second) {
    return forever(rotateTo(seconds, first), rotateTo(seconds, second));
}

// A pointing arrow: after `wait` it is solid and bobs between `nudged` and `home`.
inline Action bob(float wait, float seconds, Point nudged, Point home) {
    return sequence(delay(wait), fadeIn(0), shuttle(seconds, nudged, home));
}

// A hand that shows a drag again and again: it glides to `to`, vanishes, and is back at `from`.
inline Action glide(float seconds, Point from, Point to) {
    return sequence(moveTo(seconds, to), hide(), place(from), delay(0.2f), show());
}

}  // namespace sunquill
