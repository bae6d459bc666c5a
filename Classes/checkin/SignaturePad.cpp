/*
 * Turns finger movement into chalk on a render texture and reports when the result is accepted.
 * `stroke` stamps the brush along the path, and a stamp that meets a small square near the lower
 * edge wakes both buttons. Trash wipes the texture and puts the buttons back to sleep; accept puts
 * them to sleep and then calls the owner's callback.
 */
#include "Classes/checkin/SignaturePad.h"

#include "Classes/checkin/Desk.h"
#include "Classes/kit/Motions.h"

namespace sunquill::checkin {
namespace {

// In the pad's pixels, near its lower edge. The brush's picture has a wide clear margin, so that
// its box meets this square from anywhere on the pad.
constexpr Rect signCheckRect{100, -10, 25, 25};

}  // namespace

SignaturePad::SignaturePad(std::function<void()> onAccept)
    : reportAccepted(std::move(onAccept)), signBrush(Sprite::create("phase_6_Chalk_Brush.png")) {
    Sprite* const signBackground = addSprite(this, "phase_6_sign_bg.png", {613, 344});
    const Size signBox = addSprite(signBackground, "phase_6_sign_box.png", {100, 90})->size();

    // The words hang from the top of their box, above the place for the signature.
    const Size promptBox{signBackground->size().width - 50, signBackground->size().height};
    addCaption(signBackground, "PLEASE SIGN HERE", 25, {103, 80}, {}, promptBox);

    const auto onTap = callbackTo(this, &SignaturePad::siganeture_menuaction);
    trashButton = addButton(signBackground, "phase_6_trash_button.png", {40, 32}, trash, onTap);
    acceptButton = addButton(signBackground, "phase_6_right_button.png", {160, 32}, accept, onTap);
    setButtons(false, 150);

    signPad = addNode(this,
                      RenderTexture::create(static_cast<int>(signBox.width - 10),
                                            static_cast<int>(signBox.height - 12)),
                      {615, 334});
    signBrush->setScale(0.1f);
}

// Local coordinates count from the middle of the texture and stamps from its corner, so half the
// size is added. On a texture of 200 by 100, local (0, 0) becomes pixel (100, 50).
Point SignaturePad::toPixel(Point world) const {
    return signPad->toLocal(world) + signPad->sprite()->size().centre();
}

void SignaturePad::stroke(const Touch& touch) {
    const float length = distance(touch.location, touch.previousLocation);
    if (length <= 1) return;
    const Point strokeNow = toPixel(touch.location);
    const Point strokeBefore = toPixel(touch.previousLocation);

    signPad->begin();
    // One stamp for each whole pixel, from the new point back towards the old one, which is itself
    // left out. A move of 10 pixels gives stamps at 0/10 to 9/10 of the way.
    for (int stamp = 0; stamp < static_cast<int>(length); ++stamp) {
        signBrush->setPosition(lerp(strokeNow, strokeBefore, static_cast<float>(stamp) / length));
        if (meets(signBrush.get(), signCheckRect)) noteSigned();
        signPad->paint(*signBrush);
    }
    signPad->end();
}

void SignaturePad::noteSigned() {
    setButtons(true, kOpaque);
    // Many stamps of one stroke can meet the square. The exchange sets the lock and tells whether
    // it was set already, so the sound starts at most once until the timer lifts the lock a second
    // later.
    if (std::exchange(signSoundLock, true)) return;
    playEffect("color paint.mp3");
    scheduleOnce(&SignaturePad::sign_SoundStop, 1);
}

void SignaturePad::setButtons(bool awake, Opacity opacity) {
    for (const Button& button : {trashButton, acceptButton}) {
        button.menu->setTouchEnabled(awake);
        button.item->setOpacity(opacity);
    }
}

void SignaturePad::siganeture_menuaction(MenuItem* item) {
    playEffect("Other button.mp3");
    item->run(squeeze(0.3f, 0.85f));
    if (item->tag() == trash) {
        signPad->clear();
        setButtons(false, 155);
    } else {
        // Asleep before the report, so a second tap cannot report again unless more chalk meets
        // the square. The full opacity is only for looks.
        setButtons(false, kOpaque);
        reportAccepted();
    }
}

}  // namespace sunquill::checkin
