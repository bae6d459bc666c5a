#pragma once

#include <array>
#include <span>

#include "Classes/kit/ColumnPanel.h"
#include "Classes/kit/LevelScene.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace sunquill::decorate {

// The tag of a category's button.
enum class DecorCategory { bed = 1, floor, window, lamps, wall, bedBackPart };

// Level 7: the player furnishes a room from two panels, one of six categories and one of the
// chosen category's eight variants. It is done once every category has been changed.
class Phase7 : public Level<Phase7> {
public:
    void init();

    std::vector<Node*> snapshotHiddenNodes() const override;

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    static constexpr int kCategoryCount = 6;
    static constexpr int kVariantCount = 8;
    static constexpr float kIdleHintWait = 35;  // before the hint returns

    // Tables.cpp
    struct Category {
        const char* itemPictures;
        void (Phase7::*onItem)(MenuItem*);
        void (Phase7::*textureChange)();
        ColumnPanel::Layout list;
        float secondPageY;
    };

    struct Variants {
        int first;
        int last;
        constexpr bool contains(int variant) const { return variant >= first && variant <= last; }
    };

    // One sprite of the room. It is hidden while its category has a variant that it does not show.
    struct Furnishing {
        DecorCategory category;
        Variants variants;
        const char* pictures;
        Sprite* Phase7::*sprite;
        Sprite* Phase7::*flyingCopy;
        Point flightTarget;
        Point burst;
    };

    static const Category& factsOf(DecorCategory category);
    static std::span<const Furnishing> furnishingsOf(DecorCategory category);

    // Phase7.cpp: the room and the cleaner.
    void addRoom();
    void addCleaner();
    void addTables();
    void addFrontCopies();
    Sprite* addFlyingCopy(const char* picture, int z = 0);

    void welcome_Sound();
    void idle_Hint();       // the hand points at the category panel
    void Expression();      // one of the cleaner's looks
    void sad_Expression();  // starts a sulk
    void awaitSadness();
    void glanceAtChoice();

    // Panels.cpp
    void addPanels();
    Button addArrow(const char* picture, Point position, int tag);
    void idle_Effect();                 // squeezes the next category button
    void bed_Action(MenuItem* button);  // any category's button
    void listItems();
    void revealItemPanel();
    void menu_Action(MenuItem* arrow);  // any of the four arrows
    void turnCategoryPage(Menu* arrow, Menu* opposite, float y);
    void turnItemPage(Menu* arrow, Menu* opposite, float y, void (Phase7::*wakeOpposite)(),
                      float wait);
    void menuTouchOff();        // a new list has settled: only its next arrow answers
    void Next_Increment();      // wakes the item panel's back arrow
    void Previous_Increment();  // wakes its next arrow

    // Variants.cpp: choosing and installing.
    using enum DecorCategory;
    // An item of each category was tapped.
    void bed_MenuAction(MenuItem* item) { choose(bed, item); }
    void floor_MenuAction(MenuItem* item) { choose(floor, item); }
    void window_MenuAction(MenuItem* item) { choose(window, item); }
    void lamp_MenuAction(MenuItem* item) { choose(lamps, item); }
    void wall_MenuAction(MenuItem* item) { choose(wall, item); }
    void bedBackPart_MenuAction(MenuItem* item) { choose(bedBackPart, item); }

    // Its flying copies have arrived.
    void bed_TextureChange() { install(bed); }
    void floor_TextureChange() { install(floor); }
    void window_TextureChange() { install(window); }
    void lamp_TextureChange() { install(lamps); }
    void wall_TextureChange() { install(wall); }
    void bedBackPart_TextureChange() { install(bedBackPart); }

    void choose(DecorCategory category, MenuItem* item);
    void launchCopy(const Furnishing& furnishing, int variant);
    void install(DecorCategory category);
    void landCopy(const Furnishing& furnishing, int variant);
    void Appreciation();    // a word of praise
    void Phase_Complete();  // celebrates, the first time that every category has been used

    struct Progress {
        bool isCategoryUsed = false;
        int chosenVariant = 0;
        int changeCount = 0;
    };

    static constexpr std::size_t indexOf(DecorCategory category) {
        return static_cast<std::size_t>(category) - 1;
    }

    std::array<Progress, kCategoryCount> categoryProgress;
    DecorCategory shownCategory = bed;  // whose items the item panel holds
    bool isDecorated = false;
    bool isSad = false;
    int idleIndex = 0;  // of the category button that is squeezed next

    Sprite* floorSprite = nullptr;
    Sprite* wallSprite = nullptr;
    Sprite* windowSprite = nullptr;
    Sprite* doorSprite = nullptr;
    Sprite* bedBackSprite = nullptr;
    Sprite* bedSprite = nullptr;
    Sprite* lampLeft = nullptr;
    Sprite* lampRight = nullptr;
    Sprite* upperLampLeft = nullptr;
    Sprite* upperLampRight = nullptr;
    Sprite* tableLow = nullptr;
    Sprite* tableHigh = nullptr;
    SkeletonAnimation* cleaner = nullptr;

    Sprite* flyingFloor = nullptr;
    Sprite* flyingWall = nullptr;
    Sprite* flyingWindow = nullptr;
    Sprite* flyingDoor = nullptr;
    Sprite* flyingBedBack = nullptr;
    Sprite* flyingBed = nullptr;
    Sprite* flyingLampLeft = nullptr;
    Sprite* flyingLampRight = nullptr;
    Sprite* flyingTableLow = nullptr;
    Sprite* flyingTableHigh = nullptr;

    ColumnPanel* categoryPanel = nullptr;
    ColumnPanel* itemPanel = nullptr;
    Layer* categoryContainer = nullptr;
    Layer* itemContainer = nullptr;
    std::vector<MenuItem*> categoryButtons;
    Menu* itemMenu = nullptr;
    Button categoryNextArrow;
    Button categoryBackArrow;
    Button itemNextArrow;
    Button itemBackArrow;
};

}  // namespace sunquill::decorate
