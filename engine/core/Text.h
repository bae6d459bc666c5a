#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `printf` into a string: `format("Level_%d.png", 3)`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// The number that the whole of `word` spells.
template <class T>
std::optional<T> parseNumber(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

}  // namespace engine
