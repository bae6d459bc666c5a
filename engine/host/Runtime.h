#pragma once

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/host/HostPort.h"

namespace engine {

// One run of the engine, from a host's start to its end. There is one at a time, and when it ends
// every scene, cache and setting of the run is released.
class Runtime {
public:
    struct Setup {
        std::filesystem::path assetFolder;
        std::filesystem::path writableFolder;
        HostPort* host = nullptr;  // must outlive the runtime
        LogSink log;
    };

    explicit Runtime(Setup setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

}  // namespace engine
