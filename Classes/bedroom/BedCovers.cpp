// The made bed gets one of eight covers.

#include "Classes/bedroom/phase2_bad_room_view.h"

namespace sunquill::bedroom {
namespace {

constexpr Chooser::Layout kLayout{
    .itemPictures = "phase2_img_bed0%d.png",
    .itemScale = 0.9f,
    .gap = 30,
    .rowX = 850,
    .viewX = 100,
    .nextStart = {-1200, 220},
    .previousStart = {-4100, 218},
    .doneZ = 40,
    .lookPictures = "phase2_img_bed-0%d.png",
    .flyerTarget = {509, 407},
    .flyerZ = 0,
};

constexpr std::array<float, 3> kPageX{-10, -650, -1070};
constexpr int kLastPage = kPageX.size() - 1;

}  // namespace

void phase2_bad_room_view::addCoverChooser() {
    covers.build(this, kLayout, callbackTo(this, &Bedroom::change_bad_Action),
                 callbackTo(this, &Bedroom::menu_Action));
}

void phase2_bad_room_view::bad_chang_scroll() {
    setTouchEnabled(true);
    covers.slideIn();
}

void phase2_bad_room_view::change_bad_Action(MenuItem* item) {
    covers.pick(item, touchPoint);
    scheduleOnce(&Bedroom::main_textuerchange, 0.5f);
}

void phase2_bad_room_view::main_textuerchange() {
    if (covers.chosen() % 2 == 0) tools_fist_sound1();
    prtical_done_event({512, 368});
    covers.landOn(bedCover);
}

void phase2_bad_room_view::menu_Action(MenuItem* item) {
    if (item->tag() != Chooser::kDoneTag) {
        return turnCoverPage(item->tag() == Chooser::kNextTag ? 1 : -1);
    }
    playEffect("tap button.mp3");
    covers.slideOut(1);
    scheduleOnce(&Bedroom::go_the_third_tools_used, 2.2f);
}

void phase2_bad_room_view::turnCoverPage(int step) {
    const int page = coverPage + step;
    if (page < 0 || page > kLastPage) return;
    coverPage = page;
    playEffect("Other button.mp3");
    covers.turnTo(kPageX[page], page == 0, page == kLastPage);

    // The arrow just used rests for a second in the middle, and at an end until the other is used.
    (step > 0 ? covers.nextMenu : covers.previousMenu)->setTouchEnabled(false);
    if (page == 0) return;  // the next arrow is on, or its rest is about to end
    (step > 0 ? covers.previousMenu : covers.nextMenu)->setTouchEnabled(true);
    if (page == kLastPage) return;
    scheduleOnce(step > 0 ? &Bedroom::scroll_mainge : &Bedroom::scroll_mainge1, 1);
}

void phase2_bad_room_view::go_the_third_tools_used() {
    dismissRoomBoy();
    scheduleOnce(&Bedroom::work_third_tools, 2);
}

}  // namespace sunquill::bedroom
