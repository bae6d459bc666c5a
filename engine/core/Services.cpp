#include "engine/core/Services.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<void> instance;
    void (*forget)();
};

// Never destroyed: a host may end the process without ending the runtime, and by then the GL
// context and the sound device that the services would release may be gone.
std::vector<Entry>& entries() {
    static auto* const list = new std::vector<Entry>;
    return *list;
}

}  // namespace

void detail::adoptService(std::shared_ptr<void> instance, void (*forget)()) {
    entries().push_back({std::move(instance), forget});
}

void releaseServices() {
    while (!entries().empty()) {
        const Entry entry = std::move(entries().back());
        entries().pop_back();
        entry.forget();
    }
}

}  // namespace engine
