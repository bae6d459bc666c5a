/*
 * A button that shows one of two pictures through a single child sprite. Changes of picture or
 * selection all go through `showPicture`, while opacity and colour are passed on to the sprite.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem::MenuItem(const std::string& picture, Callback callback)
    : face_(addChild(Sprite::create(picture))),
      normalPicture_(picture),
      selectedPicture_(picture),
      callback_(std::move(callback)) {
    // The sprite's corner sits at the item's origin, so it fills the item's box. That size stays
    // as it is when the picture changes later.
    face_->setAnchor({0, 0});
    setSize(face_->size());
    setAnchor({0.5f, 0.5f});
}

void MenuItem::setNormalPicture(std::string picture) {
    normalPicture_ = std::move(picture);
    showPicture();
}

void MenuItem::setSelectedPicture(std::string picture) {
    selectedPicture_ = std::move(picture);
    showPicture();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showPicture();
}

void MenuItem::showPicture() {
    const std::string& picture = selected_ ? selectedPicture_ : normalPicture_;
    if (picture != face_->picture()) face_->setPicture(picture);
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

void MenuItem::setOpacity(Opacity opacity) {
    Node::setOpacity(opacity);
    face_->setOpacity(opacity);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    face_->setColor(color);
}

}  // namespace engine
