// The colouring page's fill, brush, stickers and eraser.

#include "Classes/kit/Bursts.h"
#include "Classes/kit/Motions.h"
#include "Classes/repair/phase3_paint_view.h"

namespace sunquill::repair {
namespace {

// Turns taps on the tools, and on the items in the tray, into the mode that the canvas paints by.
// menu_Action passes a tool's tap to its method, which sets the flags in paintMode() and fills the
// tray with a new strip. The strip's callbacks then read the choice from the tag of the tapped
// item. takeFill and takeBrush each set their own flag and clear the other's, while stickers and
// the eraser clear both.
enum ToolTag {
    kBrushTag = 106,
    kFillTag,
    kStickerTag,
    kCameraTag,
    kEraseTag,
    kDoneTag,
    kRestingTag = 200  // the eraser's, just after it has been used
};

constexpr std::array kColourSteps{200.0f};
constexpr std::array kStickerSteps{470.0f, 460.0f};
constexpr PaintTray::Strip kFillStrip{320, 0, 1, kColourSteps};
constexpr PaintTray::Strip kBrushStrip{320, 30, 0.5f, kColourSteps};
constexpr PaintTray::Strip kStickerStrip{680, 0, 1, kStickerSteps};

// A strip's first stick gives random colours. The others' tags are indices of the canvas's
// palette; the last brush is in none, and keeps the colour there is.
struct Sticks {
    int randomTag;
    int lastTag;
    bool tintsHead;  // or else the barrel
};
// The random sticks' tags, 1 and 2, lie below this, so they cannot be mistaken for a colour's.
constexpr int kFirstColourTag = 3;
constexpr Sticks kFillSticks{1, 10, false};
constexpr Sticks kBrushSticks{2, 11, true};

constexpr int kStickerBurstZ = 50;

const char* brushPicture(bool big) {
    return big ? "phase3_brush-big.png" : "phase3_brush-small.png";
}

std::vector<MenuItem*> makeSticks(const Sticks& sticks, const MenuItem::Callback& callback) {
    std::vector items{MenuItem::create("phase3_smagic-stick.png", callback)};
    items.front()->setTag(sticks.randomTag);
    // The last tag is included: the fill gets tags 3 to 10, nine sticks with the random one, and
    // the brush 3 to 11, ten in all.
    for (int tag = kFirstColourTag; tag <= sticks.lastTag; ++tag) {
        MenuItem* const stick =
            items.emplace_back(MenuItem::create("phase3_color-stick.png", callback));
        stick->setTag(tag);
        // For a brush the overlay takes the colour, and for the fill the stick under it does. A
        // tag without a palette colour, such as the last brush's, gives white.
        Node* const stickOverlay = addSprite(stick, "phase3_color-gray-scale.png", {27, 40});
        (sticks.tintsHead ? stickOverlay : stick)
            ->setColor(FloodFill::paletteColour(tag).value_or(kWhite));
    }
    return items;
}

void acknowledge(MenuItem* item) {
    playEffect("tap button.mp3");
    item->run(tapSqueeze());
}

}  // namespace

void phase3_paint_view::addTools() {
    tray = toolLayer->addChild(PaintTray::create());
    const auto addTool = [this](const char* picture, Point position, ToolTag tag) {
        const auto onTap = callbackTo(this, &phase3_paint_view::menu_Action);
        return addButton(toolLayer, picture, position, tag, onTap).item;
    };
    brushToolItem = addTool(brushPicture(bigBrush), {290, 95}, kBrushTag);
    fillToolItem = addTool("phase3_color.png", {390, 95}, kFillTag);
    stickerToolItem = addTool("phase3_emojis.png", {490, 95}, kStickerTag);
    // The camera and the done button are not kept, as nothing changes them later. The other four
    // are pulsed, given a new picture or given a new tag.
    addTool("phase3_camera.png", {590, 95}, kCameraTag);
    eraseToolItem = addTool("phase3_erase.png", {690, 95}, kEraseTag);
    addTool("done-process.png", {811, 149}, kDoneTag);
    // Has to come last, since it uses the tray and stops the actions of all three tools that can
    // be active.
    showFillStrip(kFillStrip.slideSeconds);
}

void phase3_paint_view::menu_Action(MenuItem* item) {
    // The preview's shade takes one finger only.
    if (piant_view_enter1 || item->tag() == kRestingTag) return;
    // Comes after the check, so that a tap refused there makes no sound either.
    playEffect("tap button.mp3");
    switch (item->tag()) {
        case kBrushTag: return takeBrush();
        case kFillTag: return takeFill();
        case kStickerTag: return takeStickers();
        case kEraseTag: return erase();
        case kDoneTag: return finishPainting();
        case kCameraTag: item->run(tapSqueeze()); return showPreview();
    }
}

void phase3_paint_view::markActiveTool(MenuItem* active) {
    // The active tool is stopped too, or choosing it twice would run two pulses on it at once.
    for (MenuItem* const item : {brushToolItem, fillToolItem, stickerToolItem}) {
        item->stopAllActions();
    }
    active->run(pulse(0.7f, 0.9f));
}

// Fill ------------------------------------------------------------------------------------------

void phase3_paint_view::takeFill() {
    paintMode().rand_texture_work = false;
    paintMode().flood_fil = true;
    showFillStrip(kFillStrip.slideSeconds);
}

void phase3_paint_view::showFillStrip(float slideSeconds) {
    markActiveTool(fillToolItem);
    // A copy, so that the caller can set the time of the slide: erase passes 0 from its second use
    // on.
    PaintTray::Strip strip = kFillStrip;
    strip.slideSeconds = slideSeconds;
    tray->showStrip(
        strip,
        makeSticks(kFillSticks, callbackTo(this, &phase3_paint_view::phaint_flood_algorithm)));
}

void phase3_paint_view::phaint_flood_algorithm(MenuItem* stick) {
    acknowledge(stick);
    PaintMode& mode = paintMode();
    mode.flood_fill_color_choise = stick->tag();
    mode.rand_texture_work = false;
    mode.rand_color = stick->tag() == kFillSticks.randomTag;
    if (mode.rand_color) return;
    // Set again although takeFill has done so, because erase clears it and leaves the fill's strip
    // in the tray. Tapping a colour there is enough to go on filling.
    mode.flood_fil = true;
    canvas->choise_color();
}

// Brush -----------------------------------------------------------------------------------------

// Each tap changes between the small and the big brush, which the next stick then takes.
void phase3_paint_view::takeBrush() {
    bigBrush = !bigBrush;
    brushToolItem->setNormalPicture(brushPicture(bigBrush));
    paintMode().rand_texture_work = true;
    paintMode().flood_fil = false;
    markActiveTool(brushToolItem);
    tray->showStrip(
        kBrushStrip,
        makeSticks(kBrushSticks, callbackTo(this, &phase3_paint_view::paint_color_choise)));
}

void phase3_paint_view::paint_color_choise(MenuItem* stick) {
    acknowledge(stick);
    canvas->brushSprite->setScale(bigBrush ? 2 : 1);
    PaintMode& mode = paintMode();
    mode.rand_color_choise = stick->tag();
    // The brush's tag is kept in rand_color_choise, and the fill's last choice is dropped.
    mode.flood_fill_color_choise = 0;
    mode.rand_texture_work = true;
    mode.rand_color = stick->tag() == kBrushSticks.randomTag;
    // The call is given no colour, so the mode must hold the new choice before it.
    canvas->choise_color();
}

// Stickers --------------------------------------------------------------------------------------

void phase3_paint_view::takeStickers() {
    // With both flags off, neither the fill nor the brush stays chosen while stickers are placed.
    paintMode().rand_texture_work = paintMode().flood_fil = false;
    markActiveTool(stickerToolItem);
    tray->showStrip(kStickerStrip,
                    numberedItems(StickerLayer::kPictures, StickerLayer::kDesignCount,
                                  callbackTo(this, &phase3_paint_view::clip_art_crater)));
}

void phase3_paint_view::clip_art_crater(MenuItem* item) {
    acknowledge(item);
    // The item's tag is the number of its design, and the burst that follows appears where the new
    // sticker does.
    stickers->addSticker(item->tag());
    clip_art_partical();
}

void phase3_paint_view::clip_art_partical() {
    addBurst(this, kToolBurst, StickerLayer::kNewStickerAt, kStickerBurstZ);
}

// Eraser ----------------------------------------------------------------------------------------

// Nothing colours the clean picture until a colour or a tool has been chosen.
void phase3_paint_view::erase() {
    eraseToolItem->run(tapSqueeze());
    // menu_Action ignores this tag, so further taps cannot start the erasing again until delet_btn
    // puts the old tag back a second later.
    eraseToolItem->setTag(kRestingTag);
    reused_photo();
    paintMode().rand_texture_work = paintMode().flood_fil = false;
    stickers->removeStickers();
}

void phase3_paint_view::reused_photo() {
    showChosenPicture();
    // The exchange returns the old value: the first erasing slides the strip in at its usual pace,
    // and later ones show it with a slide of 0 seconds.
    showFillStrip(std::exchange(fillSlideDone, true) ? 0 : kFillStrip.slideSeconds);
    scheduleOnce(&phase3_paint_view::delet_btn, 1);
}

// Ends the eraser's rest. Without it the tag would stay at 200 and the eraser would work only
// once.
void phase3_paint_view::delet_btn() { eraseToolItem->setTag(kEraseTag); }

}  // namespace sunquill::repair
