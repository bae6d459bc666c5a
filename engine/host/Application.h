#pragma once

namespace engine {

// The game, as its host sees it. The host makes one once the `Runtime` stands, launches it, and
// then only feeds `input()`, calls `director().frame` and reports the two lifecycle events.
class Application {
public:
    virtual ~Application() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The index of the device's language in `DeviceLanguageTable`; that of English for a code
    // that is not in it.
    static int getCurrentLanguage();
    static int getCurrentLanguageID() { return getCurrentLanguage(); }

    // Asks the host for one full-screen advertisement.
    static void ShowFullScreenAd();
};

}  // namespace engine
