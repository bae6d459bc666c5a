#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A window onto a larger layer, its container, which is scrolled by moving it. The view is placed
// by its bottom-left corner and clips drawing, not touches.
class ScrollView : public Node {
public:
    static ScrollView* create(Size viewSize) { return make<ScrollView>(viewSize); }
    explicit ScrollView(Size viewSize) : container_(addChild(Layer::create())) {
        setSize(viewSize);
    }

    Layer* container() const { return container_.get(); }

    void visit(DrawList& list, const Transform& parentTransform) override;

private:
    Ref<Layer> container_;
};

}  // namespace engine
