#pragma once

namespace sunquill {

// What the game asks of its host. A host that lacks a method just does not do the thing.
class demoClass {
public:
    static void ZYLPromotion_ShowMoreButton();  // the host's more-games button
    static void ZYLPromotion_HideMoreButton();
    static void ZYLPromotion_ShowHomeScreenPopup(bool mainScreenIsUp);
    static void getInstance();  // the back key on the bare main screen: the host may quit
    static void My_LanguageCodeIs(int language);  // tells it the language
    static void ShowFullScreenAd();
    static void setMultiTouchOn(bool on);
    static void Open_Share_Sheet();  // offers the saved picture for sharing

    // Squashes the running scene by `ScalePixels`, to make room for the host's banner.
    static void ScaleMyView_Global();

    // The banner and the promotion are wholly the host's, so these have nothing to do.
    static void Initialize_AdmobBanner() {}
    static void LoadZYLPromotion() {}
};

// In the writable folder: the snapshot, or the colouring page's picture.
inline constexpr const char* kSavedPicture = "Image_Save.png";

}  // namespace sunquill
