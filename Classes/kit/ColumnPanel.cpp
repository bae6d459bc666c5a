/*
 * Empties the panel and fills it with a new list, whose container starts high above and slides
 * down to its first page.
 */
#include "Classes/kit/ColumnPanel.h"

#include "Classes/kit/Paging.h"

namespace sunquill {

Layer* ColumnPanel::showList(Menu* list, const Layout& layout) {
    removeAllChildren();
    Layer* const container = addStripView(this, {100, 395}, {35, 80});
    addNode(container, list, layout.position)->alignVertically(layout.gap);
    container->setPosition({0, 1000});
    container->run(moveTo(1, {0, layout.firstPageY}));
    return container;
}

}  // namespace sunquill
