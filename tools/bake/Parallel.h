#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bake {

// Calls `work` for each index below `count`, on all cores. One failure does not stop the others:
// the messages of those that threw are returned, in the order of their indices.
std::vector<std::string> inParallel(std::size_t count,
                                    const std::function<void(std::size_t)>& work);

}  // namespace bake
