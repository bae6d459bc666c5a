#pragma once

#include <string>
#include <utility>

#include "Classes/kit/Engine.h"

namespace sunquill {

// A preview is the copy of a chosen design that flies from the finger to its place.

// Moves to the target, and meanwhile grows to full size.
inline Action flyTo(Point target, float moveSeconds, float growSeconds) {
    return together(moveTo(moveSeconds, target), scaleTo(growSeconds, 1));
}

// Starts the flight afresh, with this picture.
inline void launchPreview(Sprite* preview, const std::string& picture, Point from, Action flight) {
    preview->stopAllActions();
    preview->setPicture(picture);
    preview->setPosition(from);
    preview->run(std::move(flight));
}

}  // namespace sunquill
