#pragma once

#include "Classes/kit/Engine.h"

namespace sunquill {

// Gives a layer class `Self`, which builds itself in `init()`, its `create` and `scene`.
template <class Self, class Base = Layer>
class Screen : public Base {
public:
    static Self* create() {
        Self* const self = make<Self>();
        self->init();
        return self;
    }

    // A new scene whose only child is a new `Self`.
    static Scene* scene() {
        Scene* const root = Scene::create();
        root->addChild(create());
        return root;
    }
};

}  // namespace sunquill
