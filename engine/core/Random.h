#pragma once

#include <cstdint>
#include <functional>
#include <iterator>

namespace engine {

// The game's next random number: from `arc4random`, unless another source has been set.
std::uint32_t randomNumber();

// One of 0 .. count - 1.
inline int randomBelow(int count) {
    return static_cast<int>(randomNumber() % static_cast<std::uint32_t>(count));
}

// A random row of a table that is not empty.
template <class Table>
const auto& randomRow(const Table& table) {
    return std::data(table)[randomNumber() % std::size(table)];
}

// Makes the numbers repeatable, for playback and tests.
void seedRandom(std::uint32_t seed);
void setRandomSource(std::function<std::uint32_t()> source);

}  // namespace engine
