#include <SDL_mixer.h>

#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/DeviceBackend.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"
#include "engine/storage/Pack.h"
#include "engine/storage/PropertyList.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using std::filesystem::path;

bool picture(const path& name) {
    Texture* const texture = textures().get(name.string());
    if (texture) Texture::prepare({&texture, 1});
    return texture != nullptr;
}

// The device decodes in its own time, so its decoder is asked here as well.
bool sound(const path& name) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded(
        Mix_LoadWAV(files().assetPath(name.string()).c_str()), Mix_FreeChunk);
    return decoded && decoded->alen > 0 && audio().playEffect(name.string()) != kNoEffect;
}

bool skeleton(const path& name) { return !SkeletonData::named(name.stem())->bones.empty(); }

bool propertyList(const path& name) {
    const auto root = PropertyList::load(name.string());
    if (!root) return false;
    return !(*root)["emitters"].exists() || !ParticleSystem::create(name.string())->isFinished();
}

using PackTest = EngineTest;

TEST_F(PackTest, EveryBakedFileLoads) {
    const std::map<path, bool (*)(const path&)> loaders{{".png", picture},
                                                        {".mp3", sound},
                                                        {".json", skeleton},
                                                        {".atlas", skeleton},
                                                        {".plist", propertyList}};
    files().setAssetFolder(SUNQUILL_PACK_DIR);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto device = openSoundDevice();

    for (const auto& file : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        const path name = file.path().filename();
        if (name == "voices.txt") continue;  // read with the first sound
        if (name == kPackMark) continue;
        ASSERT_TRUE(loaders.contains(name.extension())) << name;
        EXPECT_TRUE(loaders.at(name.extension())(name)) << name;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
