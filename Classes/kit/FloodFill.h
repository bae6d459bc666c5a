#pragma once

#include <optional>

#include "Classes/kit/MutableTexture.h"
#include "Classes/kit/PaintMode.h"
#include "Classes/kit/Screen.h"

namespace sunquill {

// The colouring canvas: an outline picture that taps fill and drags paint on, as `paintMode()`
// says. Pixel (x, y) lies at the layer's point (x, y).
class FloodFill : public Screen<FloodFill> {
public:
    static constexpr int kMaxWidth = 1030;
    static constexpr int kMaxHeight = 770;

    // Nothing for an index that names no colour.
    static std::optional<Color> paletteColour(int index);

    void init();

    // Puts the picture, uncoloured, on a fresh sheet of paper in place of what was there. Paper
    // that is missing or too large is logged and changes nothing.
    void createTexture(const std::string& picture);

    void choise_color();  // takes the colour that `paintMode()` has chosen from the palette
    void setColor(Color colour) override;  // the paint's, not a tint

    // Fills the area under the last touch, and then takes no touches for a moment.
    void Touch_Action();

    void TouchOn() { setTouchEnabled(true); }
    void TouchOff();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

    // Transparent black outside the canvas.
    Pixel pixelAt(Point point) const;

    Sprite* brushSprite = nullptr;  // never seen: its size and scale are the stamp's

private:
    void showPixels();
    void upload(const PixelBox& area);

    PixelBox paintableBox() const;  // all but the border

    // FloodFillArea.cpp
    bool CheckBorder(int x, int y) const;  // whether the pixel lies in the paintable box
    bool CheckColor(int x, int y) const;   // whether the fill replaces it
    bool floodFill41(int x, int y);        // whether it painted anything
    void fillBlock(const PixelBox& block);
    void seepIntoCorners();
    void restoreOutline();

    // FloodFillBrush.cpp
    void paintStroke(Point strokeEnd);
    PixelBox stamp(Point stampOrigin);
    void playPaintSound();
    void sound_manage_work();  // cuts the paint sound off, so that the next may start

    // Row 0 of both is the bottom one.
    Image workPixels;
    Image pristinePixels;
    Ref<MutableTexture> canvasTexture;
    Sprite* canvasSprite = nullptr;

    Pixel fillColour{250, 37, 146, 255};
    Pixel targetColour;  // what a fill replaces
    Point touchPoint;
    Point strokeStart;
    bool strokeStarted = false;  // a finger that stays down after a pinch does not paint
    EffectId paintSoundId = kNoEffect;
};

}  // namespace sunquill
