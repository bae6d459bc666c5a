#include "Classes/kit/FloodFill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>

#include "Classes/kit/ColouringSheet.h"
#include "Classes/kit/Nodes.h"

namespace sunquill {
namespace {

constexpr const char* kPaper = "phase3_back_ground_picbg01 (2).png";

constexpr int kBorderOffset = 4;
constexpr int kStride = 5;  // between the seeds of a fill, and the side of its blocks
constexpr float kTapDelay = 0.6f;
constexpr int kOutlineRed = 50;   // a fill gives back every pixel that had less
constexpr int kOutlineLevel = 9;  // the brush spares a pixel that has no channel above it

// Where the brush can be heard, in the coordinates of the canvas's parent.
constexpr Rect kSoundArea{195, 276, 612, 398};

constexpr int kFirstPaletteIndex = 3;
constexpr std::array<Color, 8> kPalette{{{204, 30, 204},
                                         {240, 255, 51},
                                         {153, 255, 51},
                                         {54, 255, 51},
                                         {51, 51, 255},
                                         {153, 51, 255},
                                         {178, 102, 255},
                                         {102, 255, 178}}};

struct Spot {
    int x, y;
};

std::array<Spot, 4> around(Spot spot, int step) {
    const auto [x, y] = spot;
    return {{{x, y + step}, {x + step, y}, {x, y - step}, {x - step, y}}};
}

// Alpha does not count.
bool sameColour(Pixel first, Pixel second) {
    constexpr auto kMask = std::bit_cast<std::uint32_t>(Pixel{255, 255, 255, 0});
    return ((std::bit_cast<std::uint32_t>(first) ^ std::bit_cast<std::uint32_t>(second)) & kMask) ==
           0;
}

Color randomColour() {
    const auto channel = [] { return static_cast<std::uint8_t>(50 + randomBelow(201)); };
    return {channel(), channel(), channel()};
}

}  // namespace

std::optional<Color> FloodFill::paletteColour(int index) {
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
    drawCentred(sheet, loadPicture(picture));
    sheet.flipRows();
    workPixels = pristinePixels = std::move(sheet);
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
    if (canvasSprite) canvasSprite->removeFromParent();
    canvasSprite = addUpright(this, canvasTexture.get());
    addUpright(canvasSprite, Texture::create(inkOver(pristinePixels)));
}

void FloodFill::upload(const PixelBox& area) {
    canvasTexture->setPixels(workPixels, area);
    canvasTexture->apply();
}

Pixel FloodFill::pixelAt(Point point) const {
    return canvasTexture ? canvasTexture->pixelAt(point) : Pixel{};
}

void FloodFill::choise_color() {
    const PaintMode& mode = paintMode();
    if (!mode.rand_texture_work && !mode.flood_fil) return;
    const int index =
        mode.rand_texture_work ? mode.rand_color_choise : mode.flood_fill_color_choise;
    if (const auto colour = paletteColour(index)) setColor(*colour);
}

void FloodFill::setColor(Color colour) {
    fillColour = {colour.red, colour.green, colour.blue, 255};
}

void FloodFill::TouchOff() {
    unschedule(&FloodFill::TouchOn);
    setTouchEnabled(false);
}

// Touches ---------------------------------------------------------------------------------------

void FloodFill::touchesBegan(Touches touches) {
    strokeStart = touchPoint = toLocal(touches.front().location);
    strokeStarted = paintMode().paint_work_problem_solve;
    if (strokeStarted) targetColour = pixelAt(touchPoint);
}

void FloodFill::touchesMoved(Touches touches) {
    touchPoint = toLocal(touches.front().location);
    if (!paintMode().rand_texture_work) strokeStarted = false;
    if (strokeStarted && canvasTexture) paintStroke(touchPoint);
}

void FloodFill::touchesEnded(Touches touches) {
    touchPoint = toLocal(touches.front().location);
    strokeStarted = false;
    if (paintMode().rand_color) setColor(randomColour());
}

// The fill --------------------------------------------------------------------------------------

void FloodFill::Touch_Action() {
    playEffect("color fill tap.mp3");
    const Pixel touched = pixelAt(touchPoint);
    if (touched == Pixel{} || sameColour(touched, fillColour)) return;
    if (!floodFill41(static_cast<int>(touchPoint.x), static_cast<int>(touchPoint.y))) return;
    seepIntoCorners();
    restoreOutline();
    upload(workPixels.box());
    TouchOff();
    scheduleOnce(&FloodFill::TouchOn, kTapDelay);
}

PixelBox FloodFill::paintableBox() const {
    return {kBorderOffset + 1, kBorderOffset + 1, workPixels.width() - kBorderOffset,
            workPixels.height() - kBorderOffset};
}

bool FloodFill::CheckBorder(int x, int y) const {
    const PixelBox box = paintableBox();
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

bool FloodFill::CheckColor(int x, int y) const {
    return sameColour(workPixels.at(x, y), targetColour) && targetColour.red != 0 &&
           targetColour.green != 0 && targetColour.blue != 0;
}

// Walks a lattice of seeds. Painting a seed's blocks paints the seed, so none is visited twice.
bool FloodFill::floodFill41(int x, int y) {
    std::vector<Spot> seeds;
    const auto sow = [&](Spot seed) {
        if (!CheckBorder(seed.x, seed.y) || !CheckColor(seed.x, seed.y)) return;
        constexpr int kReach = kStride - 1;
        fillBlock({seed.x, seed.y - kReach, seed.x + kStride, seed.y + kStride});  // upper, lower
        fillBlock({seed.x - kReach, seed.y - kReach, seed.x, seed.y + 1});         // lower left
        seeds.push_back(seed);
    };
    sow({x, y});
    const bool filledAny = !seeds.empty();
    while (!seeds.empty()) {
        const Spot seed = seeds.back();
        seeds.pop_back();
        std::ranges::for_each(around(seed, kStride), sow);
    }
    return filledAny;
}

// Blocks miss specks along slanted lines and the tips of corners, so the fresh paint runs on,
// pixel by pixel. The texture still shows what was there before it.
void FloodFill::seepIntoCorners() {
    const auto isFresh = [this](Spot spot) {
        return workPixels.at(spot.x, spot.y) == fillColour &&
               pixelAt({static_cast<float>(spot.x), static_cast<float>(spot.y)}) != fillColour;
    };
    std::vector<Spot> front;
    const PixelBox box = paintableBox();
    const Pixel target = targetColour;
    for (int y = box.top; y < box.bottom; ++y) {
        const auto row = workPixels.row(y);
        for (int x = box.left; x < box.right; ++x) {
            if (!sameColour(row[x], target)) continue;
            if (std::ranges::any_of(around({x, y}, 1), isFresh)) front.push_back({x, y});
        }
    }
    while (!front.empty()) {
        const Spot spot = front.back();
        front.pop_back();
        if (!CheckBorder(spot.x, spot.y) || !CheckColor(spot.x, spot.y)) continue;
        workPixels.at(spot.x, spot.y) = fillColour;
        std::ranges::copy(around(spot, 1), std::back_inserter(front));
    }
}

void FloodFill::fillBlock(const PixelBox& block) {
    const Pixel target = targetColour;
    const Pixel paint = fillColour;
    for (int y = block.top; y < block.bottom; ++y) {
        for (Pixel& pixel : workPixels.row(y).subspan(block.left, block.width())) {
            if (sameColour(pixel, target)) pixel = paint;
        }
    }
}

void FloodFill::restoreOutline() {
    Pixel* work = workPixels.pixels().data();
    for (const Pixel& pristine : pristinePixels.pixels()) {
        if (pristine.red < kOutlineRed) *work = pristine;
        ++work;
    }
}

// The brush -------------------------------------------------------------------------------------

// Moves of a pixel or less add up until there is something to paint.
void FloodFill::paintStroke(Point strokeEnd) {
    const float length = distance(strokeStart, strokeEnd);
    if (length <= 1) return;
    PixelBox painted;
    for (int step = 0; step < static_cast<int>(length); ++step) {
        const float progress = static_cast<float>(step) / length;
        painted = painted.united(stamp(strokeStart + (strokeEnd - strokeStart) * progress));
    }
    strokeStart = strokeEnd;
    upload(painted);
    if (kSoundArea.contains(strokeEnd + position())) playPaintSound();
}

PixelBox FloodFill::stamp(Point stampOrigin) {
    brushSprite->setPosition(stampOrigin);
    const Rect brush = brushSprite->boundingBox();
    const PixelBox area = paintableBox().intersection(
        {static_cast<int>(brush.x), static_cast<int>(brush.y),
         static_cast<int>(std::ceil(brush.right())), static_cast<int>(std::ceil(brush.top()))});
    const Pixel paint = fillColour;
    for (int y = area.top; y < area.bottom; ++y) {
        for (Pixel& pixel : workPixels.row(y).subspan(area.left, area.width())) {
            if (std::max({pixel.red, pixel.green, pixel.blue}) > kOutlineLevel) pixel = paint;
        }
    }
    return area;
}

void FloodFill::playPaintSound() {
    if (isScheduled(&FloodFill::sound_manage_work)) return;
    paintSoundId = playEffect("color paint.mp3");
    scheduleOnce(&FloodFill::sound_manage_work, 0.5f);
}

void FloodFill::sound_manage_work() { audio().stopEffect(paintSoundId); }

}  // namespace sunquill
