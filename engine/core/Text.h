#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `printf` into a string: `format("Level_%d.png", 3)`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// The bytes as plain text for a log: a control character, DEL or a byte beyond ASCII becomes
// `\xbe`, so that a damaged file that is quoted leaves the log readable.
inline std::string printable(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size());
    for (const char character : bytes) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte < 0x7F) {
            text += character;
        } else {
            text += "\\x";
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0xF];
        }
    }
    return text;
}

// The number that the whole of `word` spells.
template <class T>
std::optional<T> parseNumber(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

}  // namespace engine
