#pragma once

#include <vector>

#include "Classes/kit/Engine.h"

namespace sunquill {

// A strip with one item in the middle of each page. It is paged by its owner, never by swiping,
// and keeps `Which_Page` up to date. Pages count from 1; the owner keeps them within the strip.
class ScrollLayer : public Layer {
public:
    // The first strip of a run slides in to page 1. A later one waits for `moveToPage`.
    static ScrollLayer* create(const std::vector<MenuItem*>& items) {
        return make<ScrollLayer>(items);
    }
    explicit ScrollLayer(const std::vector<MenuItem*>& items);

    void moveToPage(int page);
    void moveToNextPage() { slideTo(currentPage + 1); }
    void moveToPreviousPage() { slideTo(currentPage - 1); }

private:
    void slideIn();
    void slideTo(int page);
    void turnTo(int page, float seconds, float confirmWait);
    void setTouchON() { stripMenu->setEnabled(true); }
    void CHage_Tag();  // reads `Which_Page` back from where the strip has come to rest

    int currentPage = 1;
    Menu* stripMenu;
};

}  // namespace sunquill
