/*
 * Gives each test its own scene and frame loop between two resets of the engine's globals.
 */
#include "support/EngineTest.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Time.h"

namespace Testing {

EngineTest::EngineTest()
    : scene(std::make_unique<Engine::Scene>()), loop(std::make_unique<Engine::FrameLoop>(*scene)) {
    Engine::ResetGlobalState();
}

EngineTest::~EngineTest() {
    // The loop was built over the scene, so it goes first.
    loop.reset();
    scene.reset();
    Engine::ResetGlobalState();
}

void EngineTest::RunSeconds(double seconds) {
    // The loop's 1e-9 tolerance keeps rounding in the summed frame times from adding an extra
    // frame.
    const double end = Engine::Time::time() + seconds;
    while (Engine::Time::time() + 1e-9 < end) loop->RunFrame();
}

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) loop->RunFrame();
}

}  // namespace Testing
