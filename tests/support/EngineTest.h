#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Testing {

// A fixture with fresh engine globals (clocks, input, tweens, random seed), a scene of its own that is
// not started until the test says so, and a frame loop over it. Log lines are captured, not printed.
class EngineTest : public ::testing::Test {
  protected:
    EngineTest();
    ~EngineTest() override;

    // Runs frames of 1/60 s until `seconds` of game time have passed.
    void RunSeconds(double seconds);
    void RunFrames(int frames);

    Engine::LogCapture log;
    std::unique_ptr<Engine::Scene> scene;
    std::unique_ptr<Engine::FrameLoop> loop;
};

}  // namespace Testing
