#include "jni/JavaText.h"

#include <locale>
#include <vector>

namespace jni {

// Not `GetStringUTFChars`, which has an encoding of its own for everything beyond 16 bits.
std::optional<std::string> textOf(JNIEnv* env, jstring string) {
    if (!string) return std::nullopt;
    std::vector<jchar> units(env->GetStringLength(string));
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());

    const std::u16string utf16(units.begin(), units.end());
    using Converter = std::codecvt<char16_t, char8_t, std::mbstate_t>;
    std::u8string utf8(utf16.size() * 3, u8'\0');
    std::mbstate_t state{};
    const char16_t* read = nullptr;
    char8_t* written = nullptr;
    std::use_facet<Converter>(std::locale::classic())
        .out(state, utf16.data(), utf16.data() + utf16.size(), read, utf8.data(),
             utf8.data() + utf8.size(), written);
    return std::string(utf8.data(), written);
}

}  // namespace jni
