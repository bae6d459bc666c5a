#pragma once

#include <algorithm>

namespace sunquill {

// The first of the things for which `test` holds, or null.
template <class Things, class Test>
auto* firstOf(Things& things, Test test) {
    const auto found = std::ranges::find_if(things, test);
    return found == things.end() ? nullptr : &*found;
}

}  // namespace sunquill
