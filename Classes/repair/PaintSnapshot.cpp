// The colouring page's camera and done button, which both save the painting.

#include "Classes/kit/Motions.h"
#include "Classes/repair/Phase3.h"
#include "Classes/repair/phase3_paint_view.h"
#include "Classes/shell/demoClass.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/Files.h"

namespace sunquill::repair {
namespace {

constexpr int kPreviewCloseTag = 109;
// Over the canvas, the stickers and their bursts, which the card shows as they are saved; under
// the card.
constexpr int kShadeZ = 60;

}  // namespace

// Whoever shows the painting takes it from `savedImage` and not from the file, which is an older
// one if saving fails.
void phase3_paint_view::takePicture() {
    playEffect("camera click.mp3");
    contentLayer->run(squeeze(0.1f, 1.1f));

    RenderTexture* const picture = RenderTexture::create(static_cast<int>(kWindowSize.width),
                                                         static_cast<int>(kWindowSize.height));
    picture->begin();
    picture->paint(*canvas);
    picture->paint(*stickers);
    picture->end();
    savedImage = Texture::create(picture->readImage());
    if (!files().hasWritableFolder() || !picture->saveAsPng(files().writablePath(kSavedPicture))) {
        logDebug("The painting is shown without having been saved");
    }
}

void phase3_paint_view::showPreview() {
    piant_view_enter1 = true;
    takePicture();

    previewLayer->removeAllChildren();
    const auto swallow = [](MenuItem*) {};
    previewShadeMenu = addButton(this, "bg-ipad.png", kWindowCentre, 0, swallow, kShadeZ).menu;

    // The painting is stretched over a card of the screen's shape.
    const char* const card = "paint_view_bg.png";
    previewPicture = addSprite(previewLayer, card, {532, 300}, {.scale = 2, .rotation = -10});
    addSprite(previewPicture, card, previewPicture->size().centre())
        ->setTexture(takeSavedImage().get());

    previewClose = addButton(previewLayer, "phase3_close.png", {820, 610}, kPreviewCloseTag,
                             callbackTo(this, &phase3_paint_view::phot_other_work));
}

void phase3_paint_view::phot_other_work(MenuItem* /*item*/) {
    playEffect("Other button.mp3");
    closePreview();
}

void phase3_paint_view::hidePreview() {
    previewPicture->setVisible(false);
    closePreview();
}

void phase3_paint_view::closePreview() {
    piant_view_enter1 = false;
    std::exchange(previewShadeMenu, nullptr)->removeFromParent();
    previewClose.menu->setTouchEnabled(false);
    previewClose.item->run(scaleTo(0.1f, 0.95f), scaleTo(0.1f, 0));
    previewPicture->run(moveTo(0.5f, {20000, 368}), hide());
}

void phase3_paint_view::finishPainting() {
    takePicture();
    room().scheduleOnce(&Phase3::photo_join, 0);
    putPageAway();
}

}  // namespace sunquill::repair
