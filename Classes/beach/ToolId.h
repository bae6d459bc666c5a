#pragma once

namespace sunquill::beach {

// The beach things, numbered as their icons are. A child always wishes for neighbours in this list.
enum class ToolId {
    tube3 = 1,
    cap,
    bucket,
    spray,
    gun,
    tube1,
    ball,
    towel,
    mask,
    flippers,
    tube2,
};
inline constexpr int kToolCount = static_cast<int>(ToolId::tube2);

}  // namespace sunquill::beach
