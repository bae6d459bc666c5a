/*
 * Threads draw indices from one shared counter until it reaches `count`, and each error goes into
 * the slot of its own index, so no lock is needed.
 */
#include "tools/bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace bake {

std::vector<std::string> inParallel(std::size_t count,
                                    const std::function<void(std::size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };

    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, count)) workers.emplace_back(takeWork);
    // Destroying a `jthread` joins it, so every slot is final before `errors` is read.
    workers.clear();

    std::erase(errors, "");
    return errors;
}

}  // namespace bake
