#pragma once

#include <string_view>

#include "engine/host/Runtime.h"
#include "tools/playback/TemporaryFolder.h"

namespace fuzz {

// A folder of links to the files of the pack, any of which can be replaced.
class Sandbox {
public:
    Sandbox();

    void put(std::string_view name, std::string_view bytes) const;

    // For a run that reads and writes here, and logs nothing.
    engine::Runtime::Setup setup() const;

private:
    playback::TemporaryFolder folder_;
};

}  // namespace fuzz
