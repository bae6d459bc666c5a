// A drag paints with the brush, which spares the outline.

#include <algorithm>
#include <cmath>

#include "Classes/kit/FloodFill.h"

namespace sunquill {
namespace {

constexpr int kOutlineLevel = 9;  // the brush spares a pixel that has no channel above it
// Where the brush can be heard, in the coordinates of the canvas's parent.
constexpr Rect kSoundArea{195, 276, 612, 398};

}  // namespace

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
