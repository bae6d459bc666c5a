#include "tools/fuzz/Sandbox.h"

#include <fstream>

namespace fuzz {

Sandbox::Sandbox() {
    for (const auto& file : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        create_symlink(file.path(), folder_.path() / file.path().filename());
    }
}

void Sandbox::put(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = folder_.path() / name;
    remove(path);  // or the write would go through the link, into the pack
    std::ofstream(path, std::ios::binary) << bytes;
}

engine::Runtime::Setup Sandbox::setup() const {
    return {folder_.path(), folder_.path(), nullptr, [](auto...) {}};
}

}  // namespace fuzz
