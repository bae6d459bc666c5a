#pragma once

#include <array>

#include "Classes/kit/FloodFill.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/repair/PaintTray.h"
#include "Classes/repair/RepairView.h"
#include "Classes/repair/StickerLayer.h"

namespace sunquill::repair {

// The colouring page: the player chooses one of twelve pictures, colours it, adds stickers, and
// hands it to the room's frame. The level has one, which is parked while it is not open.
class phase3_paint_view : public Screen<phase3_paint_view, RepairView> {
public:
    void init();

    // Opens the page on its first four pictures.
    void reuse();
    void close_Action() override;
    void hidePreview();  // at once, for the back key

    // The painting that the done button has saved.
    Ref<Texture> takeSavedImage() { return std::move(savedImage); }

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override;

    bool piant_view_enter = false;   // the page is open
    bool piant_view_enter1 = false;  // the camera's preview is open over it

private:
    static constexpr int kPictureCount = 12;

    // phase3_paint_view.cpp: opening, closing, choosing a picture, and the touches.
    void addThumbnails();
    void showPicturePage(int page);
    void turnPicturePage(MenuItem* arrow);
    bool chooseThumbnail(Point point);
    void open_the_paint_view();  // a thumbnail was tapped
    void PhotoSelectParticle();  // the chosen picture comes on to the canvas
    void showChosenPicture();
    void releaseSticker();
    void putPageAway();
    void onTouchesCutOff() override { stickers->letGo(); }

    // PaintTools.cpp: the tool buttons and their strips.
    void addTools();
    void menu_Action(MenuItem* item);  // a tool button was tapped
    void markActiveTool(MenuItem* active);
    void takeBrush();
    void takeFill();
    void takeStickers();
    void showFillStrip(float slideSeconds);
    void phaint_flood_algorithm(MenuItem* stick);  // a stick of the fill strip
    void paint_color_choise(MenuItem* stick);      // a stick of the brush strip
    void clip_art_crater(MenuItem* item);          // a sticker of the strip
    void clip_art_partical();                      // its burst
    void erase();
    void reused_photo();  // a clean copy of the picture
    void delet_btn();     // the eraser works again

    // PaintSnapshot.cpp: the camera and the done button.
    void takePicture();
    void showPreview();
    void phot_other_work(MenuItem* item);  // the preview's close button
    void closePreview();
    void finishPainting();

    std::array<Sprite*, kPictureCount> thumbnails{};
    Layer* pictureChooser = nullptr;  // the thumbnails and their arrows
    Menu* prevPageMenu = nullptr;
    Menu* nextPageMenu = nullptr;
    int picturePage = 0;
    int chosenPicture = 1;

    FloodFill* canvas = nullptr;
    StickerLayer* stickers = nullptr;
    ParticleSetup* particleSetup = nullptr;
    bool flod_fill_problem = false;  // a picture is on the canvas
    bool stickerGrabbed = false;     // at some time in this opening

    // The tools and the tray exist while a picture is on the canvas.
    Layer* toolLayer = nullptr;
    PaintTray* tray = nullptr;
    MenuItem* brushToolItem = nullptr;
    MenuItem* fillToolItem = nullptr;
    MenuItem* stickerToolItem = nullptr;
    MenuItem* eraseToolItem = nullptr;
    bool bigBrush = false;
    bool fillSlideDone = false;  // only the first erasing slides the fill strip in

    Ref<Texture> savedImage;
    Layer* previewLayer = nullptr;
    Menu* previewShadeMenu = nullptr;
    Button previewClose;
    Sprite* previewPicture = nullptr;
};

}  // namespace sunquill::repair
