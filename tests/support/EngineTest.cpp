#include "support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Vibration.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/tween/TweenEngine.h"

namespace Testing {

namespace {
void resetGlobals() {
    Engine::TweenEngine::Instance().KillAll();
    Engine::Time::Reset();
    Engine::Input::Reset();
    Engine::Random::Seed(1);
    Engine::Preferences::Close();
    Engine::PublisherSdk::Reset();
    Engine::Vibration::Reset();
}
}  // namespace

EngineTest::EngineTest()
    : scene(std::make_unique<Engine::Scene>()), loop(std::make_unique<Engine::FrameLoop>(*scene)) {
    resetGlobals();
}

EngineTest::~EngineTest() {
    loop.reset();
    scene.reset();
    resetGlobals();
}

void EngineTest::RunSeconds(double seconds) {
    const double end = Engine::Time::time() + seconds;
    while (Engine::Time::time() + 1e-9 < end) loop->RunFrame();
}

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) loop->RunFrame();
}

}  // namespace Testing
