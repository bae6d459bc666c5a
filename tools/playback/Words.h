#pragma once

#include <string_view>

#include "engine/core/Text.h"

namespace playback {

// One line of a script, read from left to right. Once something is amiss it stays so, and what is
// read from then on means nothing.
class Words {
public:
    explicit Words(std::string_view line) : rest_(trimmed(line.substr(0, line.find('#')))) {}

    bool atEnd() const { return rest_.empty(); }
    // Whether all was as expected and nothing is left over.
    bool isComplete() const { return !amiss_ && atEnd(); }

    std::string_view word() { return take(rest_.substr(0, rest_.find_first_of(kBlanks))); }
    std::string_view remainder() { return take(rest_); }

    template <class T>
    T number(T lowest, T highest) {
        const auto parsed = engine::parseNumber<T>(word());
        if (parsed && *parsed >= lowest && *parsed <= highest) return *parsed;
        amiss_ = true;
        return lowest;
    }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    static std::string_view trimmed(std::string_view text) {
        const std::size_t first = text.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) return {};
        return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    }

    std::string_view take(std::string_view start) {
        amiss_ = amiss_ || start.empty();
        rest_ = trimmed(rest_.substr(start.size()));
        return start;
    }

    std::string_view rest_;
    bool amiss_ = false;
};

}  // namespace playback
