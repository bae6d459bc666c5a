#pragma once

namespace engine {

// The places of the vertex attributes, the same in every program.
enum GlAttribute : unsigned { kPosition, kSample, kSpread, kTint };

// Builds the program that draws pictures, with four samples a pixel if they are `reduced`.
// Its one uniform, `toClip`, scales the world into 0 .. 2. Gives 0, and logs why, if it fails.
unsigned buildPictureProgram(bool reduced);

}  // namespace engine
