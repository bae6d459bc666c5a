#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `printf` into a string: `format("Level_%d.png", 3)`.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

namespace text_detail {

// The well-formed UTF-8 characters of more than one byte, as bytes: a lead, and the range of the
// byte that follows it. Each further byte is one of 80..bf.
struct Lead {
    unsigned char first, last;  // the leads
    std::size_t length;
    unsigned char low, high;  // the second byte
};
inline constexpr std::array<Lead, 9> kLeads{{
    {0xC2, 0xC2, 2, 0xA0, 0xBF},  // from U+00A0, as U+0080..U+009F are the C1 controls
    {0xC3, 0xDF, 2, 0x80, 0xBF},  // to U+07FF
    {0xE0, 0xE0, 3, 0xA0, 0xBF},  // from U+0800, as a shorter form is overlong
    {0xE1, 0xEC, 3, 0x80, 0xBF},  // U+1000..U+CFFF
    {0xED, 0xED, 3, 0x80, 0x9F},  // to U+D7FF, as the surrogates are no characters
    {0xEE, 0xEF, 3, 0x80, 0xBF},  // to U+FFFF
    {0xF0, 0xF0, 4, 0x90, 0xBF},  // from U+10000
    {0xF1, 0xF3, 4, 0x80, 0xBF},  // U+40000..U+FFFFF
    {0xF4, 0xF4, 4, 0x80, 0x8F},  // to U+10FFFF
}};

// The length of the printable character that starts the bytes, or 0 where none does.
inline std::size_t characterLength(std::string_view bytes) {
    const auto byte = [&](std::size_t at) -> unsigned char {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    };
    if (byte(0) >= 0x20 && byte(0) < 0x7F) return 1;
    for (const Lead& lead : kLeads) {
        if (byte(0) < lead.first || byte(0) > lead.last) continue;
        if (byte(1) < lead.low || byte(1) > lead.high) return 0;
        for (std::size_t at = 2; at < lead.length; ++at) {
            if ((byte(at) & 0xC0) != 0x80) return 0;
        }
        return lead.length;
    }
    return 0;
}

}  // namespace text_detail

// The bytes as plain text for a log, on one line and read as one name. Valid UTF-8 is kept; a
// control character, DEL, a C1 control or a byte that is not UTF-8 becomes `\xbe`, and a backslash
// `\\`, so that a damaged file that is quoted leaves the log readable.
inline std::string printable(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes.front());
        const std::size_t length = text_detail::characterLength(bytes);
        if (byte == '\\') {
            text += "\\\\";
        } else if (length == 0) {
            text += "\\x";
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0xF];
        } else {
            text += bytes.substr(0, length);
        }
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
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
