/*
 * Keeps the colouring sheet as two images, one to paint on and one left as drawn, and shows the
 * first through a texture. createTexture sets up both, strokes change the work pixels, and upload
 * brings the changed box to the texture. A sprite of the sheet's dark lines lies over the canvas.
 * Touches record the finger's place and the colour under it, and paintMode() decides whether a
 * drag paints.
 */
#include "Classes/kit/FloodFill.h"

#include <array>
#include <iterator>

#include "Classes/kit/ColouringSheet.h"
#include "Classes/kit/Nodes.h"

namespace sunquill {
namespace {

constexpr const char* kPaper = "phase3_back_ground_picbg01 (2).png";

constexpr int kBorderOffset = 4;

constexpr int kFirstPaletteIndex = 3;
constexpr std::array<Color, 8> kPalette{{{204, 30, 204},
                                         {240, 255, 51},
                                         {153, 255, 51},
                                         {54, 255, 51},
                                         {51, 51, 255},
                                         {153, 51, 255},
                                         {178, 102, 255},
                                         {102, 255, 178}}};

Color randomColour() {
    // No channel is below 50. CheckColor refuses a target with a zero channel, so random paint can
    // be filled over again.
    const auto channel = [] { return static_cast<std::uint8_t>(50 + randomBelow(201)); };
    return {channel(), channel(), channel()};
}

}  // namespace

std::optional<Color> FloodFill::paletteColour(int index) {
    // Index 3 is row 0 and 10 is row 7, while 2 gives -1 and so no colour.
    const int row = index - kFirstPaletteIndex;
    if (row < 0 || row >= std::ssize(kPalette)) return std::nullopt;
    return kPalette[row];
}

void FloodFill::init() {
    brushSprite = addSprite(this, "White_square1.png", {454, 474},
                            {.z = -1, .anchor = Point{}, .visible = false, .opacity = 0});
    TouchOn();
}

void FloodFill::createTexture(const std::string& picture) {
    Image sheet = loadPicture(kPaper);
    if (sheet.width() > kMaxWidth || sheet.height() > kMaxHeight) {
        logError(std::string(kPaper) + " is too large for the colouring canvas");
        return;
    }
    if (sheet.empty()) return;
    // A picture that fails to load is an empty image and leaves the paper blank.
    drawCentred(sheet, loadPicture(picture));
    sheet.flipRows();
    workPixels = pristinePixels = std::move(sheet);
    // Zero channels make CheckColor refuse every pixel until a touch picks a target on the new
    // sheet.
    targetColour = {};
    showPixels();
}

void FloodFill::showPixels() {
    const int width = workPixels.width();
    const int height = workPixels.height();
    canvasTexture = MutableTexture::create();
    canvasTexture->initWithData(MutableTexture::Buffer(workPixels.pixels().size_bytes()),
                                PixelFormat::RGBA8888, width, height,
                                {static_cast<float>(width), static_cast<float>(height)});
    upload(workPixels.box());

    const auto addUpright = [](Node* parent, Texture* texture) {
        Sprite* const sprite = addNode(parent, Sprite::create(texture), {}, {.anchor = Point{}});
        sprite->setFlippedY(true);
        return sprite;
    };
    // The ink sprite is a child of the old canvas sprite and goes with it.
    if (canvasSprite) canvasSprite->removeFromParent();
    canvasSprite = addUpright(this, canvasTexture.get());
    addUpright(canvasSprite, Texture::create(inkOver(pristinePixels)));
}

void FloodFill::upload(const PixelBox& area) {
    canvasTexture->setPixels(workPixels, area);
    canvasTexture->apply();
}

PixelBox FloodFill::paintableBox() const {
    // Right and bottom are exclusive: on a sheet 100 wide, x runs from 5 to 95. The border keeps
    // fillBlock inside the image, as a seed at 95 paints up to column 99 and one at 5 from column
    // 1.
    return {kBorderOffset + 1, kBorderOffset + 1, workPixels.width() - kBorderOffset,
            workPixels.height() - kBorderOffset};
}

Pixel FloodFill::pixelAt(Point point) const {
    return canvasTexture ? canvasTexture->pixelAt(point) : Pixel{};
}

void FloodFill::choise_color() {
    const PaintMode& mode = paintMode();
    if (!mode.rand_texture_work && !mode.flood_fil) return;
    const int index =
        mode.rand_texture_work ? mode.rand_color_choise : mode.flood_fill_color_choise;
    // An index outside the palette keeps the present paint.
    if (const auto colour = paletteColour(index)) setColor(*colour);
}

void FloodFill::setColor(Color colour) {
    fillColour = {colour.red, colour.green, colour.blue, 255};
}

void FloodFill::TouchOff() {
    // A TouchOn still pending from an earlier fill would end the new pause too soon.
    unschedule(&FloodFill::TouchOn);
    setTouchEnabled(false);
}

void FloodFill::touchesBegan(Touches touches) {
    strokeStart = touchPoint = toLocal(touches.front().location);
    strokeStarted = paintMode().paint_work_problem_solve;
    if (strokeStarted) targetColour = pixelAt(touchPoint);
}

void FloodFill::touchesMoved(Touches touches) {
    touchPoint = toLocal(touches.front().location);
    // Once cleared, the stroke stays ended until a new touch begins, even if the mode comes back.
    if (!paintMode().rand_texture_work) strokeStarted = false;
    if (strokeStarted && canvasTexture) paintStroke(touchPoint);
}

void FloodFill::touchesEnded(Touches touches) {
    touchPoint = toLocal(touches.front().location);
    strokeStarted = false;
    if (paintMode().rand_color) setColor(randomColour());
}

}  // namespace sunquill
