#pragma once

#include <string_view>

#include "tools/fuzz/Sandbox.h"

namespace fuzz {

// Gives the bytes to one of the file readers, in a new run of the engine, and then uses whatever
// was read as the game would. It must return, whatever they are.
using Target = void (*)(const Sandbox& sandbox, std::string_view bytes);

// Null for an unknown name.
Target findTarget(std::string_view name);

}  // namespace fuzz
