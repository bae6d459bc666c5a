#include "desktop/DesktopHost.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// "Sunquill 2031-07-04 16.05.09.png", with a number added if that name is taken.
fs::path unusedDatedName(const fs::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::ostringstream stem;
    stem << std::put_time(localtime_r(&now, &local), "Sunquill %Y-%m-%d %H.%M.%S");

    fs::path name = folder / (stem.str() + ".png");
    std::error_code error;
    for (int copy = 2; fs::exists(name, error); ++copy) {
        name = folder / engine::format("%s (%d).png", stem.str().c_str(), copy);
    }
    return name;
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
    const fs::path copy = unusedDatedName(user_.picturesFolder);
    if (engine::writeFile(copy, *read.bytes)) {
        engine::logDebug("Kept " + engine::printable(copy.native()));
    }
}

}  // namespace desktop
