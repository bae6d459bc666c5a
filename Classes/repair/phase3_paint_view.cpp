/*
 * Runs the colouring page from the picture chooser to the finished choice on the canvas. init
 * builds the lasting layers once, with the canvas parked and deaf to touches. reuse opens the
 * chooser, and a tapped thumbnail leads, after a short burst, to the picture on the canvas and the
 * tools around it. putPageAway takes all of that back, so the next reuse can start again from the
 * chooser. A touch is offered to the thumbnails first and then to the stickers, and lifting the
 * finger may fill an area.
 */
#include "Classes/repair/phase3_paint_view.h"

#include "Classes/kit/Paging.h"
#include "Classes/repair/Phase3.h"

namespace sunquill::repair {
namespace {

constexpr std::array<Point, 4> kSlots{{{344, 528}, {671, 529}, {348, 266}, {673, 271}}};
constexpr int kPicturesPerPage = kSlots.size();
// Pages count from 0: twelve pictures at four a page give pages 0, 1 and 2. A change to
// kPictureCount or kSlots has to be matched here.
constexpr int kLastPage = 2;
enum PageArrowTag { kPreviousTag = 100, kNextTag = 101 };

constexpr Point kCanvasAt{170, 251};
constexpr Rect kFillArea{202, 288, 602, 386};

// Stickers must lie above the canvas, the preview above both, and the bursts above everything else
// on the page.
constexpr int kCanvasZ = 15;
constexpr int kStickerZ = 30;
constexpr int kPreviewZ = 100;
constexpr int kBurstZ = 1000;

}  // namespace

void phase3_paint_view::init() {
    paintMode().paint_work_problem_solve = true;
    contentLayer = addChild(Layer::create());
    addSprite(contentLayer, "bg-ipad.png", kWindowCentre);
    addSprite(contentLayer, "phase3_view_poppup.png", kWindowCentre);
    addThumbnails();
    addCloseButton();
    toolLayer = contentLayer->addChild(Layer::create());

    canvas = addNode(this, FloodFill::create(), kParked, {.z = kCanvasZ});
    canvas->TouchOff();
    stickers = addChild(StickerLayer::create(), kStickerZ);
    previewLayer = addChild(Layer::create(), kPreviewZ);
    particleSetup = addChild(ParticleSetup::create(), kBurstZ);
}

void phase3_paint_view::addThumbnails() {
    pictureChooser = contentLayer->addChild(Layer::create());
    for (int index = 0; index < kPictureCount; ++index) {
        thumbnails[index] =
            addSprite(pictureChooser, format("pahse_3_pic0%d.png", index + 1), kParked);
    }
    const auto turn = callbackTo(this, &phase3_paint_view::turnPicturePage);
    prevPageMenu =
        addButton(pictureChooser, "phase3_left_btn.png", {165, 398}, kPreviousTag, turn).menu;
    nextPageMenu =
        addButton(pictureChooser, "phase3_right_btn.png", {859, 396}, kNextTag, turn).menu;
}

// Opening and closing ---------------------------------------------------------------------------

void phase3_paint_view::reuse() {
    piant_view_enter = true;
    setPosition({0, 0});
    setTouchEnabled(true);
    pictureChooser->setVisible(true);
    showPicturePage(0);
}

void phase3_paint_view::close_Action() {
    // The page can't be closed twice, nor from under an open camera preview.
    if (!piant_view_enter || piant_view_enter1) return;
    putPageAway();
    globals().isPopupopen = false;
    paintMode().rand_texture_work = false;
    paintMode().rand_color = true;
    room().scheduleOnce(&Phase3::phase3_TouchOn, 1);
    playEffect("Other button.mp3");
}

void phase3_paint_view::putPageAway() {
    piant_view_enter = flod_fill_problem = stickerGrabbed = false;
    paintMode().flood_fil = false;
    // This also drops a waiting PhotoSelectParticle, which would otherwise bring a picture and
    // tools on to a page that is already closed.
    unscheduleAll();
    setTouchEnabled(false);
    setPosition(kParked);
    canvas->TouchOff();
    canvas->setPosition(kParked);
    stickers->removeStickers();
    toolLayer->removeAllChildren();
    // The tray and the tool buttons went with the children of toolLayer, so the pointers to them
    // are cleared before anything can use them.
    tray = nullptr;
    brushToolItem = fillToolItem = stickerToolItem = eraseToolItem = nullptr;
}

// Choosing a picture ----------------------------------------------------------------------------

void phase3_paint_view::showPicturePage(int page) {
    picturePage = page;
    for (int index = 0; index < kPictureCount; ++index) {
        // Whole division gives the page and the remainder the slot: index 6 belongs to page 1 and
        // stands in slot 2, at {348, 266}. Thumbnails of the other pages are parked.
        const bool shown = index / kPicturesPerPage == page;
        thumbnails[index]->setPosition(shown ? kSlots[index % kPicturesPerPage] : kParked);
    }
    setArrowActive(prevPageMenu, page > 0);
    setArrowActive(nextPageMenu, page < kLastPage, kFaintArrow);
}

void phase3_paint_view::turnPicturePage(MenuItem* arrow) {
    arrow->run(jump(0.3f, 3, 50));
    clickArrows(prevPageMenu, nextPageMenu);
    // The new page isn't checked against the ends here. That rests on showPicturePage, which sets
    // the left arrow inactive on page 0 and the right one on kLastPage.
    showPicturePage(picturePage + (arrow->tag() == kNextTag ? 1 : -1));
}

bool phase3_paint_view::chooseThumbnail(Point point) {
    if (!pictureChooser->isVisible()) return false;
    for (int index = 0; index < kPictureCount; ++index) {
        if (!isTouched(thumbnails[index], point)) continue;
        // Pictures are numbered from 1, as in their file names, while thumbnails are indexed from
        // 0; open_the_paint_view takes the 1 off again.
        chosenPicture = index + 1;
        open_the_paint_view();
        return true;
    }
    return false;
}

void phase3_paint_view::open_the_paint_view() {
    playEffect("tap button.mp3");
    particleSetup->ResetParticle(false, thumbnails[chosenPicture - 1]->position(), 0.1f);
    scheduleOnce(&phase3_paint_view::PhotoSelectParticle, 0.9f);
}

void phase3_paint_view::PhotoSelectParticle() {
    pictureChooser->setVisible(false);
    prevPageMenu->setTouchEnabled(false);
    nextPageMenu->setTouchEnabled(false);
    showChosenPicture();
    paintMode().flood_fil = true;
    addTools();
}

void phase3_paint_view::showChosenPicture() {
    canvas->createTexture(format("big-pic%02d.png", chosenPicture));
    canvas->setPosition(kCanvasAt);
    canvas->TouchOn();
    flod_fill_problem = true;
}

// Touches: the canvas hears each of them before the page does -----------------------------------

void phase3_paint_view::touchesBegan(Touches touches) {
    if (piant_view_enter1 || chooseThumbnail(pointOf(touches))) return;
    if (!stickers->fingerDown(touches.front())) return;
    stickerGrabbed = true;
    // The drag now moves a sticker, so it must not paint as well. releaseSticker turns painting
    // back on.
    paintMode().rand_texture_work = false;
}

void phase3_paint_view::touchesMoved(Touches touches) { stickers->fingersMoved(touches); }

void phase3_paint_view::touchesEnded(Touches touches) {
    releaseSticker();
    // A fill needs a picture on the canvas, the fill mode on, and the finger lifted inside the
    // fill area; where the touch began doesn't matter.
    if (paintMode().flood_fil && flod_fill_problem && kFillArea.contains(pointOf(touches))) {
        canvas->Touch_Action();
    }
}

// A cancelled touch drops the sticker without the fill that a lifted finger can bring.
void phase3_paint_view::touchesCancelled(Touches /*touches*/) { stickers->letGo(); }

// Once a sticker has been handled, a drag over the canvas paints, whatever the tool.
void phase3_paint_view::releaseSticker() {
    stickers->letGo();
    // stickerGrabbed stays set until putPageAway, so every later lift comes through here too, even
    // one that held no sticker.
    if (stickerGrabbed) paintMode().rand_texture_work = true;
}

}  // namespace sunquill::repair
