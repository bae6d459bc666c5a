// The entry point that libFuzzer calls. The environment's FUZZ_TARGET names the reader to feed.

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "tools/fuzz/Targets.h"

namespace {

fuzz::Target chosenTarget() {
    const char* const name = std::getenv("FUZZ_TARGET");
    if (const fuzz::Target target = fuzz::findTarget(name ? name : "")) return target;
    std::cerr << "sunquill-fuzz: FUZZ_TARGET names no target\n";
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target target = chosenTarget();
    static const fuzz::Sandbox sandbox;
    target(sandbox, {reinterpret_cast<const char*>(data), size});
    return 0;
}
