#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Services.h"

namespace engine {
namespace {

struct AutoreleasePool {
    std::vector<Ref<Object>> objects;
};

}  // namespace

void Object::release() {
    if (--references_ == 0) delete this;
}

void autorelease(Object* object) { service<AutoreleasePool>().objects.emplace_back(object); }

void drainAutoreleasePool() {
    auto& objects = service<AutoreleasePool>().objects;
    // A destructor may put more into the pool, so the list is taken out before it is let go.
    while (!objects.empty()) std::exchange(objects, {}).clear();
}

}  // namespace engine
