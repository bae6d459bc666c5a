#include "Classes/kit/ColumnPanel.h"

#include "engine/scene/ScrollView.h"

namespace sunquill {

Layer* ColumnPanel::showList(Menu* list, const Layout& layout) {
    removeAllChildren();
    Layer* const container = addNode(this, ScrollView::create({100, 395}), {35, 80})->container();
    addNode(container, list, layout.position)->alignVertically(layout.gap);
    container->setPosition({0, 1000});
    container->run(moveTo(1, {0, layout.firstPageY}));
    return container;
}

}  // namespace sunquill
