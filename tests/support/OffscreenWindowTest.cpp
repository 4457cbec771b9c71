/*
 * Gives a test a window that needs no display and turns chosen frames into picture files. The
 * constructor makes a scratch folder and hooks drawing into the frame loop; Open then starts the
 * scene, and Shoot runs frames and saves the last one, so Open has to succeed before Shoot is
 * used. The destructor closes the window, sets fixed screen values and deletes the pictures of a
 * test that did not fail.
 */
#include "support/OffscreenWindowTest.h"

#include <unistd.h>
#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/RectPlacement.h"

namespace Testing {

OffscreenWindowTest::OffscreenWindowTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "window";
    // Test Foo.Bar in process 42 gets window-42/Foo.Bar under the temporary directory, so two runs
    // at once do not share a folder.
    m_scratch =
        (std::filesystem::temp_directory_path() / ("window-" + std::to_string(::getpid())) / name).string();
    std::filesystem::create_directories(m_scratch);
    // Drawing changes nothing in the scene, so only the frames a picture is taken of are drawn.
    loop->SetRenderPhase([this] {
        if (m_drawThisFrame) window.Render(*scene);
    });
}

OffscreenWindowTest::~OffscreenWindowTest() {
    window.Close();
    // Screen is set through static calls and outlives the fixture, so later tests in this process
    // start from these values.
    Engine::Screen::Set(720, 1280, 320.0f);
    Engine::Screen::SetSafeArea({0.0f, 0.0f, 720.0f, 1280.0f});
    std::error_code ec;
    // The error code overload reports a failed removal instead of throwing out of the destructor.
    if (!HasFailure()) std::filesystem::remove_all(m_scratch, ec);
}

bool OffscreenWindowTest::Open(int width, int height) {
    Engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.keepFrames = true;
    if (!window.Open(options)) return false;
    scene->Start();
    return true;
}

std::string OffscreenWindowTest::Shoot(const std::string& name, int frames) {
    // With frames = 5, four frames run undrawn and the fifth is drawn; 1 or less still runs the
    // one drawn frame.
    if (frames > 1) RunFrames(frames - 1);
    m_drawThisFrame = true;
    RunFrames(1);
    m_drawThisFrame = false;
    const std::string path = ScratchFile(name);
    EXPECT_TRUE(window.Screenshot(path));
    return path;
}

std::string OffscreenWindowTest::ScratchFile(const std::string& name) const {
    return m_scratch + "/" + name;
}

std::string OffscreenWindowTest::Reference(const std::string& name) {
    return std::string(WEDDING_TEST_FIXTURES) + "/render/" + name;
}

void OffscreenWindowTest::Place(Engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                                glm::vec2 size) {
    PlaceRect(object, anchor, position, size);
}

void OffscreenWindowTest::Stretch(Engine::GameObject& object) {
    auto& rect = Engine::RectTransform::Require(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

}  // namespace Testing
