#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

// A picture button, anchored at its centre. It answers touches once it is a child of a `Menu`.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* item)>;

    static MenuItem* create(const std::string& picture, Callback callback) {
        return make<MenuItem>(picture, std::move(callback));
    }
    template <class T>
    static MenuItem* create(const std::string& picture, T* target, void (T::*method)(MenuItem*)) {
        return create(picture, [target, method](MenuItem* item) { (target->*method)(item); });
    }
    MenuItem(const std::string& picture, Callback callback);

    // The item shows its selected picture under a finger; at first the two are the same.
    const std::string& normalPicture() const { return normalPicture_; }
    void setNormalPicture(std::string picture);
    void setSelectedPicture(std::string picture);
    void setSelected(bool selected);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Runs the callback, unless the item is disabled.
    void activate();

    void setOpacity(Opacity opacity) override;
    void setColor(Color color) override;

private:
    void showPicture();

    Ref<Sprite> face_;
    std::string normalPicture_;
    std::string selectedPicture_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
