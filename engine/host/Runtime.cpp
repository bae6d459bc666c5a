#include "engine/host/Runtime.h"

#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine {

Runtime::Runtime(Setup setup) {
    setLogSink(std::move(setup.log));
    setHostPort(setup.host);
    files().setAssetFolder(std::move(setup.assetFolder));
    files().setWritableFolder(std::move(setup.writableFolder));
}

Runtime::~Runtime() {
    // The nodes go first, while the services that they use are still there.
    director().end();
    drainAutoreleasePool();
    releaseServices();
}

}  // namespace engine
