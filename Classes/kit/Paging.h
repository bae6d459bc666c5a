#pragma once

#include "Classes/kit/Nodes.h"
#include "engine/scene/ScrollView.h"

namespace sunquill {

// A strip that is paged by two arrows. Where its pages lie and when an arrow rests is its owner's.

// How an arrow looks when there is no page on its side.
inline constexpr Opacity kDimArrow = 150;
inline constexpr Opacity kFaintArrow = 100;

// Adds the window through which a strip is seen, and gives the container to put the strip in.
inline Layer* addStripView(Node* parent, Size size, Point corner, int z = 0) {
    return addNode(parent, ScrollView::create(size), corner, {.z = z})->container();
}

inline void turnStripTo(Node* container, Point page) { container->run(moveTo(0.5f, page)); }

inline bool isLit(const Node* arrow) { return arrow->opacity() == kOpaque; }

inline void lightArrow(Node* arrow, bool lit, Opacity unlit = kDimArrow) {
    arrow->setOpacity(lit ? kOpaque : unlit);
}

// Lit and taking taps, or neither.
inline void setArrowActive(Menu* arrow, bool active, Opacity unlit = kDimArrow) {
    arrow->setTouchEnabled(active);
    lightArrow(arrow, active, unlit);
}

}  // namespace sunquill
