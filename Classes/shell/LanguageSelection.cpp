#include "Classes/shell/LanguageSelection.h"

#include <array>

#include "Classes/kit/Nodes.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Main_Screen.h"
#include "Classes/shell/SoundSwitches.h"
#include "Classes/shell/demoClass.h"

namespace sunquill {
namespace {

// A flag's tag is its language.
constexpr int kBackgroundTag = 1000;
constexpr int kCloseTag = 1001;

// The flags fill this grid row by row.
constexpr std::array<float, 4> kColumns{269, 440, 605, 765};
constexpr std::array<float, 3> kRows{594, 393, 201};
constexpr float kFlagScale = 0.6f;

}  // namespace

void LanguageSelection::init() {
    globals().isMultiLanguagePopupOpen = true;
    demoClass::ZYLPromotion_ShowHomeScreenPopup(false);
    demoClass::ZYLPromotion_HideMoreButton();

    // The veil is a button that does nothing, so no touch reaches the screen beneath.
    const auto onTap = callbackTo(this, &LanguageSelection::Button_TouchMethod);
    MenuItem* const veil =
        addButton(this, "Complete_PopupBg.png", kWindowCentre, kBackgroundTag, onTap).item;
    addSprite(veil, "PopUp_Box.png", veil->size().centre(), {.rotation = 90});
    addButton(this, "PopUp_Close.png", {880, 691}, kCloseTag, onTap);

    for (int language = 0; language < kLanguageCount; ++language) {
        const Point place{kColumns[language % kColumns.size()], kRows[language / kColumns.size()]};
        addButton(this, format("Language_%d.png", language), place, language, onTap)
            .item->setScale(kFlagScale);
    }
}

void LanguageSelection::Button_TouchMethod(MenuItem* item) {
    if (item->tag() == kCloseTag) {
        close();
    } else if (item->tag() != kBackgroundTag) {
        choose(static_cast<GameLanguage>(item->tag()));
    }
}

void LanguageSelection::close() {
    putAway();
    if (globals().isMainScreen) demoClass::ZYLPromotion_ShowHomeScreenPopup(true);
}

void LanguageSelection::choose(GameLanguage language) {
    storeLanguageChoice(language);
    putAway();
    demoClass::My_LanguageCodeIs(language);
    director().replaceScene(Main_Screen::scene());
}

// The popup stays in the scene, so the pointer that its screen holds stays good.
void LanguageSelection::putAway() {
    globals().isMultiLanguagePopupOpen = false;
    playEffect(PanelClickSound);
    park(this);
    demoClass::ZYLPromotion_ShowMoreButton();
}

}  // namespace sunquill
