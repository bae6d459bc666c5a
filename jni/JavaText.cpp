/*
 * Turns Java's UTF-16 strings into UTF-8. The code units are first copied out of the VM, then
 * surrogate pairs are joined into single code points, and each point is written as one to four
 * bytes.
 */
#include "jni/JavaText.h"

#include <vector>

namespace jni {
namespace {

// What Java's own encoder writes for a surrogate without its other half.
constexpr char kReplacement = '?';

bool isHigh(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The first byte tells the length and each later one carries six bits: U+00E9 becomes C3 A9.
void append(std::string& text, char32_t point) {
    const auto put = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (point < 0x80) {
        put(point);
    } else if (point < 0x800) {
        put(0xC0 | point >> 6);
        put(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        put(0xE0 | point >> 12);
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    } else {
        put(0xF0 | point >> 18);
        put(0x80 | (point >> 12 & 0x3F));
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    }
}

}  // namespace

std::string utf8Of(std::u16string_view units) {
    std::string text;
    // Enough for any input: a lone unit takes at most three bytes, and a pair takes four for its
    // two units.
    text.reserve(units.size() * 3);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHigh(unit) && i + 1 < units.size() && isLow(units[i + 1])) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The increment uses up the low
            // half, so the loop does not meet it again.
            append(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (isHigh(unit) || isLow(unit)) {
            text += kReplacement;
        } else {
            append(text, unit);
        }
    }
    return text;
}

// Not `GetStringUTFChars`, which has an encoding of its own for everything beyond 16 bits.
std::optional<std::string> textOf(JNIEnv* env, jstring string) {
    if (!string) return std::nullopt;
    std::vector<jchar> units(env->GetStringLength(string));
    // This copies the units, so there is nothing to release afterwards.
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
    return utf8Of(std::u16string(units.begin(), units.end()));
}

}  // namespace jni
