#pragma once

#include <string>

namespace engine {

// `printf` into a string: `format("Level_%d.png", 3)`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
