/*
 * Answers the game's calls to its host by method name: it returns the language, notes a wish to
 * quit, or copies the saved picture into the player's pictures folder. keepDatedCopy reads the
 * picture before it touches the folder, and gives up at the first step that fails. datedNames and
 * isDatedCopy hold the same name pattern, so they must change together.
 */
#include "desktop/DesktopHost.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// "Sunquill 2031-07-04 16.05.09.png", and from the second copy on "Sunquill 2031-07-04 16.05.09
// (2).png" and so on.
std::function<fs::path(int)> datedNames(const fs::path& folder) {
    // The time is read once, so all the numbered names from one call share a stamp.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::ostringstream stem;
    stem << std::put_time(localtime_r(&now, &local), "Sunquill %Y-%m-%d %H.%M.%S");
    // The folder and the stem are captured by value, because the function outlives this call.
    return [folder, stem = stem.str()](int copy) {
        return folder /
               (copy == 1 ? stem + ".png" : engine::format("%s (%d).png", stem.c_str(), copy));
    };
}

bool isDigits(std::string_view text) {
    // Empty text counts as no number, which rules out a name with "()" in it.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the picture is one of the dated copies that `datedNames` gives.
bool isDatedCopy(std::string_view name) {
    constexpr std::string_view kStem = "Sunquill ####-##-## ##.##.##";  // each # a digit
    const auto fits = [](char wanted, char given) {
        return wanted == '#' ? isDigits({&given, 1}) : wanted == given;
    };
    // A name shorter than the stem fails here too, so the prefix removed next is sure to be there.
    if (!std::ranges::equal(kStem, name.substr(0, kStem.size()), fits)) return false;
    name.remove_prefix(kStem.size());
    if (name.starts_with(" (")) {
        // For " (2).png" the bracket is at 3, the digits are the one character from 2, and
        // removing 4 characters leaves ".png".
        const std::size_t end = name.find(')');
        if (end == std::string_view::npos || !isDigits(name.substr(2, end - 2))) return false;
        name.remove_prefix(end + 1);
    }
    return name == ".png";
}

}  // namespace

std::optional<std::string> DesktopHost::call(const engine::HostCall& call) {
    if (call.method == "getCurrentLanguage") return user_.language;
    if (call.method == "getInstance") askedToQuit_ = true;
    if (call.method == "SaveImageAndroidJNI") keepDatedCopy(call.argument);
    return "";
}

void DesktopHost::keepDatedCopy(const std::string& savedPicture) const {
    const auto read =
        engine::readFile(engine::files().writablePath(savedPicture), engine::kLargestAsset);
    if (!read.bytes) {
        return engine::logError(savedPicture + ": " + read.problem + ", so it cannot be shared");
    }

    if (user_.picturesFolder.empty()) {
        return engine::logError("HOME names no absolute folder, so no snapshot is kept");
    }
    if (!engine::makeFolder(user_.picturesFolder)) return;
    // The folder can hold other pictures, so the name test goes along to tell this game's copies
    // apart.
    engine::removeLeftDrafts(user_.picturesFolder, isDatedCopy);
    if (const auto copy = engine::writeNewFile(datedNames(user_.picturesFolder), *read.bytes)) {
        engine::logDebug("Kept " + engine::printable(copy->native()));
    }
}

}  // namespace desktop
