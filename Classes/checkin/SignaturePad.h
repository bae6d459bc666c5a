#pragma once

#include <functional>

#include "Classes/kit/Nodes.h"
#include "engine/scene/RenderTexture.h"

namespace sunquill::checkin {

// The slate on the desk's monitor that the guest signs on, with its two buttons. It is laid out
// in the coordinates of the monitor's window.
class SignaturePad : public Node {
public:
    static SignaturePad* create(std::function<void()> onAccept) {
        return make<SignaturePad>(std::move(onAccept));
    }
    explicit SignaturePad(std::function<void()> onAccept);

    // Chalks the way that the finger has just come. The buttons wake once the brush has touched
    // the slate.
    void stroke(const Touch& touch);

private:
    enum Tag { trash = 101, accept = 102 };

    Point toPixel(Point world) const;
    void noteSigned();
    void setButtons(bool awake, Opacity opacity);
    void siganeture_menuaction(MenuItem* item);       // a tap on either button
    void sign_SoundStop() { signSoundLock = false; }  // the chalk may be heard again

    std::function<void()> reportAccepted;
    RenderTexture* signPad = nullptr;
    Ref<Sprite> signBrush;  // only ever stamped
    Button trashButton;
    Button acceptButton;
    bool signSoundLock = false;
};

}  // namespace sunquill::checkin
