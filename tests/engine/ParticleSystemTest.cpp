/*
 * Runs particle systems from small property lists written by the test and checks their particles
 * by count or by the quads they draw. add() writes a list, makes a system from it and puts it in
 * the scene; frames then move it on. quadsOf() draws a node into a list of its own, so places and
 * sizes can be compared with values worked out by hand. Faults are looked for in the fixture's
 * errors. The last test goes through the systems of the real pack.
 */
#include "engine/particles/ParticleSystem.h"

#include <map>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Png.h"
#include "engine/storage/Files.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Keys = std::map<std::string, std::string>;

// Far outside the window: a system here is out of sight, and a trail breaks off.
constexpr Point kParked{654456, 654654};

class CountedSystem : public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;

    // Counts the calls, so that a test can show that a finished system is no longer updated.
    void update(float seconds) override {
        ++updates;
        ParticleSystem::update(seconds);
    }

    int updates = 0;
};

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() {
        // Three squares of 4 x 4 side by side; a particle shows one of them, as the source size
        // checked below tells.
        EXPECT_TRUE(savePng(Image(12, 4, {9, 9, 9, 255}), folder / "dots.png"));
    }

    // A system of one emitter, in the middle of the scene.
    CountedSystem* add(Keys keys, bool trail = false) {
        // Adds the picture only when the test gave none, so a test can pass a missing or empty
        // one.
        keys.emplace("picture", "dots.png");
        std::string xml = trail ? "<plist><dict><key>trail</key><true/>" : "<plist><dict>";
        xml += "<key>emitters</key><array><dict>";
        for (const auto& [key, value] : keys) {
            xml += "<key>" + key + "</key><string>" + value + "</string>";
        }
        // A list is read once and then remembered by name, so each call needs a new name. The
        // latest stays in file for tests that remove it or load it again.
        file = std::to_string(++fileCount) + ".plist";
        EXPECT_TRUE(writeFile(folder / file, xml + "</dict></array></dict></plist>"));
        CountedSystem* const system = scene->addChild(make<CountedSystem>(file));
        system->setPosition({500, 400});
        return system;
    }

    static std::vector<DrawList::Quad> quadsOf(Node* node) {
        DrawList list;
        node->visit(list, {});
        return list.quads();
    }
    static Rect boxOf(const DrawList::Quad& quad) { return quad.placement.apply(quad.source); }

    std::string file;
    int fileCount = 0;
};

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndFadesInTheNodesOwnSpace) {
    ParticleSystem* const system = add({{"burst", "1"},
                                        {"offset", "20 0"},
                                        {"direction", "0"},
                                        {"speed", "100"},
                                        {"gravity", "80"},
                                        {"life", "2"},
                                        {"size", "40"},
                                        {"scale", "0 2 0"},
                                        {"opacity", "1 0"}});
    frames(1);
    // The first frame lets the burst out; after this second the particle is halfway through its
    // life of 2.
    wait(1);
    // The node is changed only after the flight, and the particle follows, as it lives in the
    // node's space.
    system->setPosition({300, 300});
    system->setScale(0.5f);
    system->setRotation(90);
    system->setColor({10, 20, 30});

    const auto quads = quadsOf(system);
    ASSERT_EQ(quads.size(), 1U);
    // At (120, -40) before the half scale and the quarter turn.
    EXPECT_NEAR(boxOf(quads[0]).centre().x, 280, 0.1);
    // Halved, (120, -40) is (60, -20). A clockwise quarter turn makes it (-20, -60), and from
    // (300, 300) that is (280, 240).
    EXPECT_NEAR(boxOf(quads[0]).centre().y, 240, 0.1);
    // At half its life the scale is 2, so 40 * 2 * 0.5 = 40. The opacity is then half of 255.
    EXPECT_NEAR(boxOf(quads[0]).width, 40, 0.1);
    EXPECT_NEAR(quads[0].paint.opacity, 127, 1);
    EXPECT_EQ(quads[0].paint.color, (Color{10, 20, 30}));
    EXPECT_EQ(quads[0].source.size(), (Size{4, 4}));
}

TEST_F(ParticleSystemTest, DragEndsTheFlightAtSpeedOverDrag) {
    ParticleSystem* const system =
        add({{"burst", "8"}, {"speed", "600"}, {"drag", "4"}, {"life", "9"}});
    wait(3);
    const auto quads = quadsOf(system);
    EXPECT_EQ(quads.size(), 8U);
    for (const auto& quad : quads) {
        // 600 / 4 = 150. After 3 seconds the part still to go is 150 * e^-12, far below the
        // tolerance. Directions differ, so only the distance is compared.
        EXPECT_NEAR(distance(boxOf(quad).centre(), system->position()), 150, 0.1);
    }
}

TEST_F(ParticleSystemTest, FlowsBetweenDelayAndDurationThenCostsNothingUntilRestarted) {
    CountedSystem* const system =
        add({{"delay", "0.5"}, {"burst", "5"}, {"rate", "25"}, {"duration", "0.5"}, {"life", "2"}});
    wait(0.45);
    EXPECT_EQ(system->particleCount(), 0U);
    wait(1);
    // The burst gives 5, and 25 a second for half a second gives 12.5, of which 12 are whole. None
    // has reached its age of 2 yet.
    EXPECT_EQ(system->particleCount(), 5U + 12U);
    EXPECT_FALSE(system->isEmitting());

    // The flow stopped at 1 second and the last particle dies by 3; this wait leads to 3.45. The
    // finished system stays in the scene, so it can be restarted.
    wait(2);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->parent(), scene);
    system->updates = 0;
    frames(5);
    EXPECT_EQ(system->updates, 0);

    system->restart();
    wait(1.45);
    EXPECT_EQ(system->particleCount(), 5U + 12U);
}

TEST_F(ParticleSystemTest, AnEndlessFlowPausesOutOfSightAndEndsOnlyWhenStopped) {
    ParticleSystem* const system = add({{"rate", "60"}, {"life", "0.5"}});
    // By its own scale, by a hidden parent and by its place. A second is twice a particle's life,
    // enough to empty the system and to fill it again to 60 * 0.5 = 30.
    const std::function<void(bool)> waysToHide[] = {
        [&](bool hide) { system->setScale(hide ? 0 : 1); },
        [&](bool hide) { scene->setVisible(!hide); },
        [&](bool hide) { system->setPosition(hide ? kParked : kWindowCentre); },
    };
    for (const auto& setHidden : waysToHide) {
        setHidden(true);
        wait(1);
        EXPECT_EQ(system->particleCount(), 0U);
        setHidden(false);
        wait(1);
        EXPECT_NEAR(system->particleCount(), 30, 1);
    }

    system->stop();
    frames(1);
    EXPECT_GT(system->particleCount(), 20U);
    wait(0.6);
    EXPECT_TRUE(system->isFinished());
}

TEST_F(ParticleSystemTest, ATrailSurvivesRestartsAndDoesNotBridgeAStopOrAParking) {
    ParticleSystem* const system = add({{"spacing", "10"}, {"life", "9"}}, true);
    // Restarts before every move, which must not break the trail; only a stop or a parking does.
    const auto dragTo = [&](Point point) {
        system->restart();
        system->setPosition(point);
        frames(1);
    };
    dragTo({100, 100});
    dragTo({120, 100});
    dragTo({130, 100});
    system->stop();
    dragTo({600, 100});
    dragTo({610, 100});
    dragTo(kParked);
    dragTo({900, 100});
    dragTo(kParked);

    std::vector<long> places;
    for (const auto& quad : quadsOf(system)) places.push_back(std::lround(boxOf(quad).centre().x));
    // From 100 to 120 a particle falls every 10, then one at 130. After the stop 600 only starts
    // anew, so 610 is next, and 900 gives none. The places hold although the node is parked by
    // now.
    EXPECT_THAT(places, ElementsAre(110, 120, 130, 610));
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAloneAndReadsItsFileOnce) {
    setRandomSource([] {
        ADD_FAILURE() << "a particle drew from the game's numbers";
        return 0U;
    });
    // A speed from 1 to 99 has to be drawn at random, so a draw from the game's source would show
    // here.
    add({{"burst", "9"}, {"speed", "1 99"}});
    std::filesystem::remove(folder / file);
    ParticleSystem* const second = scene->addChild(ParticleSystem::create(file));
    frames(2);
    EXPECT_EQ(second->particleCount(), 9U);
}

TEST_F(ParticleSystemTest, ABadValueIsLoggedOnceByFileAndKeyAndShowsNothing) {
    const std::pair<std::string, std::string> faults[] = {
        {"burst", "2000000000"}, {"rate", "1e300"}, {"rate", "-1"},     {"life", "0"},
        {"life", "nan"},         {"speed", "inf"},  {"speed", "1 2 3"}, {"size", "big"},
        {"size", "4px"},         {"spacing", "0"},  {"opacity", "1 7"}, {"scale", ""},
        {"picture", ""},
    };
    for (const auto& [key, value] : faults) {
        errors.clear();
        // Of two equal keys the map keeps the first, so a faulty rate is not replaced by 60. For
        // the other faults, 60 a second would show particles if the fault were overlooked.
        ParticleSystem* const system = add({{key, value}, {"rate", "60"}});
        // Loading and restarting the same file again must not log the fault again.
        ParticleSystem::create(file)->restart();
        frames(2);
        EXPECT_TRUE(system->isFinished()) << key << ' ' << value;
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(file), HasSubstr(key)))) << value;
    }
}

TEST_F(ParticleSystemTest, AMissingFileOrPictureIsLoggedAndAFloodIsCapped) {
    EXPECT_TRUE(ParticleSystem::create("gone.plist")->isFinished());
    EXPECT_TRUE(add({{"picture", "gone.png"}, {"rate", "60"}})->isFinished());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("gone.plist"), HasSubstr("gone.png")));

    // None dies within the second, so up to 10000 would be alive without the cap.
    ParticleSystem* const flood = add({{"rate", "10000"}, {"life", "60"}});
    wait(1);
    EXPECT_EQ(flood->particleCount(), std::size_t{ParticleEffect::kMostParticles});
}

TEST_F(ParticleSystemTest, EverySystemOfThePackShowsSomething) {
    files().setAssetFolder(SUNQUILL_PACK_DIR);
    int systems = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SUNQUILL_PACK_DIR)) {
        if (entry.path().extension() != ".plist") continue;
        if (readFile(entry, kLargestAsset).bytes->find("<key>emitters</key>") == std::string::npos)
            continue;
        ++systems;
        ParticleSystem* const system =
            scene->addChild(ParticleSystem::create(entry.path().filename().string()));
        system->setPosition(kWindowCentre);
        wait(0.25);
        EXPECT_FALSE(quadsOf(system).empty()) << entry.path();
    }
    // Guards against a loop that found nothing; it changes with the number of systems in the pack.
    EXPECT_EQ(systems, 19);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace engine
