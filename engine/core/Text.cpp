/*
 * Formats in two passes, the first only to measure.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    // A failed measure is negative and gives an empty string.
    std::string text(std::max(length, 0), '\0');
    // The first pass used up the list, so it is started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
