#pragma once

#include "Classes/kit/Nodes.h"

namespace sunquill::bedroom {

// The tray of eight looks that slides in at the bottom of the bedroom, for the bed's cover and for
// the gift. Its parts are separate children of the scene, which decides what a tap does.
class Chooser {
public:
    enum ButtonTag { kNextTag = 100, kPreviousTag = 101, kDoneTag = 103 };

    struct Layout {
        const char* itemPictures;
        float itemScale;
        float gap;
        float rowX;   // in the strip
        float viewX;  // on the tray
        Point nextStart, previousStart;
        int doneZ;
        const char* lookPictures;  // of the thing itself
        Point flyerTarget;
        int flyerZ;
    };

    void build(Node* scene, const Layout& layout, const MenuItem::Callback& onItem,
               const MenuItem::Callback& onButton);

    void slideIn();
    void slideOut(float seconds);

    // Moves the strip, and dims the arrow that has no page to go to.
    void turnTo(float stripX, bool isFirstPage, bool isLastPage);

    // The item's look flies from the finger to the bed. No other item can be picked until it has
    // been landed on `thing`.
    void pick(MenuItem* item, Point finger);
    void landOn(Sprite* thing);
    int chosen() const { return chosen_; }

    Sprite* panel = nullptr;
    Menu* nextMenu = nullptr;
    Menu* previousMenu = nullptr;
    Menu* doneMenu = nullptr;

private:
    const Layout* layout_ = nullptr;
    Layer* strip_ = nullptr;
    Menu* itemMenu_ = nullptr;
    Sprite* flyer_ = nullptr;
    int chosen_ = 0;
};

}  // namespace sunquill::bedroom
