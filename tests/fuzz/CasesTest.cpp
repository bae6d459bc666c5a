#include <gtest/gtest.h>

#include <iostream>

#include "engine/storage/Files.h"
#include "tools/fuzz/Targets.h"

namespace fuzz {
namespace {

// A case that fails ends the process, so each is named before it is played.
TEST(FuzzCases, NoneBreaksItsReader) {
    for (const auto& folder : std::filesystem::directory_iterator(CASES_DIR)) {
        const Target target = findTarget(folder.path().filename().string());
        ASSERT_NE(target, nullptr) << folder;
        const Sandbox sandbox;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            std::cout << file << '\n' << std::flush;  // names the culprit, should it crash
            target(sandbox, engine::readFile(file, engine::kLargestAsset).bytes.value());
        }
    }
}

}  // namespace
}  // namespace fuzz
