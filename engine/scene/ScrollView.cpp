/*
 * Clips a scroll view's drawing to its bounding box, mapped through the parent's transform.
 */
#include "engine/scene/ScrollView.h"

#include "engine/render/DrawList.h"

namespace engine {

void ScrollView::visit(DrawList& list, const Transform& parentTransform) {
    list.pushClip(parentTransform.apply(boundingBox()));
    Node::visit(list, parentTransform);
    list.popClip();
}

}  // namespace engine
