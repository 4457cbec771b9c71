#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/window/WindowBackend.h"
#include "support/EngineTest.h"
#include "support/ImageCompare.h"

namespace Engine {
class GameObject;
}

namespace Testing {

// An EngineTest with a window on SDL's offscreen driver (EGL: no display needed). The frame loop's render
// phase draws only the frames Shoot takes a picture of (nobody sees the others, and drawing changes nothing
// in the scene). Pictures go to a scratch folder, kept only when the test fails.
class OffscreenWindowTest : public EngineTest {
  protected:
    OffscreenWindowTest();
    ~OffscreenWindowTest() override;

    // Opens the window and starts the scene; false when the window cannot open (the log says why).
    bool Open(int width, int height);
    // Runs `frames` frames, draws the last one and writes it to the scratch folder.
    std::string Shoot(const std::string& name, int frames = 1);
    std::string ScratchFile(const std::string& name) const;
    static std::string Reference(const std::string& name);

    // Pins a UI object to one anchor of its parent with a size and an offset from that anchor.
    static void Place(Engine::GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Stretches a UI object over the whole of its parent.
    static void Stretch(Engine::GameObject& object);

    Engine::WindowBackend window;

  private:
    std::string m_scratch;
    bool m_drawThisFrame = false;
};

}  // namespace Testing
