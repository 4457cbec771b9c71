/*
 * Draws scenes into offscreen windows and checks the pixels, the log and the screenshot files that
 * come out. The WindowRender constructor builds one scene before a window exists; a test then
 * alters it, opens a window of the size it needs, and takes shots to compare with a reference
 * picture or to probe at single pixels, counted from the bottom left. Log lines are part of the
 * result: a bad image must leave exactly one, however many frames are drawn. The epoxy header
 * stays first because it has to precede any other OpenGL header.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/content/ContentFiles.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/window/FrameTarget.h"
#include "support/OffscreenWindowTest.h"

namespace {

// A small scene: a lit cube on a radial-gradient floor, and a canvas with a half-filled bar, a panel
// faded by its canvas group and a line of outlined text on it.
class WindowRender : public Testing::OffscreenWindowTest {
  protected:
    // Needs no window or GL context: only objects, components and materials are set up here, and
    // drawing waits until a test calls Open.
    WindowRender() {
        floorMaterial.SetId("Floor");
        floorMaterial.shader = Engine::ShaderKind::RadialGradient;
        floorMaterial.SetColor("_ColorIn", {0.95f, 0.85f, 0.70f, 1});
        floorMaterial.SetColor("_ColorOut", {0.35f, 0.45f, 0.30f, 1});
        cubeMaterial.SetId("Cube");
        cubeMaterial.SetColor({0.85f, 0.25f, 0.30f, 1});

        auto& cameraObject = scene->CreateRoot("Main Camera");
        cameraObject.transform().SetPosition({0, 2.5f, -5});
        // Pitched 25 degrees down from 2.5 up and 5 back, the view axis passes x = 0, z = 0 at
        // about 2.5 - 5 * tan(25°) = 0.17, so the cube stands near the middle of the picture.
        cameraObject.transform().SetLocalEulerAngles({25, 0, 0});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->backgroundColor = {0.55f, 0.70f, 0.90f, 1};

        auto& sun = scene->CreateRoot("Sun");
        sun.transform().SetLocalEulerAngles({50, -30, 0});
        sun.AddComponent<Engine::Light>();

        auto& floor = scene->CreateRoot("Floor");
        floor.transform().SetLocalScale({0.6f, 1, 0.6f});
        floor.AddComponent<Engine::MeshFilter>().SetMesh(
            &Engine::Mesh::Primitive(Engine::PrimitiveType::Plane));
        floor.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(&floorMaterial);

        cube = &scene->CreateRoot("Cube");
        cube->transform().SetPosition({0, 0.5f, 0});
        cube->transform().SetLocalEulerAngles({0, 35, 0});
        cube->AddComponent<Engine::MeshFilter>().SetMesh(
            &Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
        cube->AddComponent<Engine::MeshRenderer>().SetSharedMaterial(&cubeMaterial);

        canvas = &scene->CreateRoot("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::RectTransform::Require(*canvas);  // before its children are placed in it
        auto& scaler = canvas->AddComponent<Engine::CanvasScaler>();
        // The same size as the window in the tests that probe the bar, so there one canvas unit is
        // one pixel.
        scaler.referenceResolution = {360, 640};
        scaler.matchWidthOrHeight = 0.5f;

        auto& bar = canvas->CreateChild("Bar");
        auto& barImage = bar.AddComponent<Engine::Image>();
        barImage.color = {0.2f, 0.8f, 0.3f, 1};
        barImage.SetFillAmount(0.5f);
        // Hung from the top edge: in a 360 x 640 window the bar is centred at (180, 600) and spans
        // x 60 to 300 and y 585 to 615. Half filled, it shows up to x = 180.
        Place(bar, {0.5f, 1}, {0, -40}, {240, 30});

        auto& panel = canvas->CreateChild("Panel");
        // Fades the panel's own image and the label below it alike.
        panel.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
        panel.AddComponent<Engine::Image>().color = {1, 1, 1, 1};
        Place(panel, {0.5f, 0}, {0, 120}, {300, 120});

        auto& label = panel.CreateChild("Label");
        auto& text = label.AddComponent<Engine::Text>();
        text.text = "Hello, wedding!";
        text.fontSize = 28;
        text.color = {1, 0.9f, 0.2f, 1};
        text.outlineColor = {0.1f, 0.05f, 0.2f, 1};
        text.outlineWidth = 2;
        text.alignment = Engine::TextAnchor::MiddleCenter;
        Place(label, {0.5f, 0.5f}, {0, 0}, {300, 60});
    }

    Engine::Material floorMaterial;
    Engine::Material cubeMaterial;
    // These three point at objects the scene owns, and let tests move, recolour or switch them
    // off.
    Engine::Camera* camera = nullptr;
    Engine::GameObject* cube = nullptr;
    Engine::GameObject* canvas = nullptr;
};

TEST_F(WindowRender, TheFixtureSceneMatchesItsReferencePicture) {
    // On failure, shows the last log line, where the reason for a failed opening is reported.
    ASSERT_TRUE(Open(360, 640)) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_EQ(window.VideoDriver(), "offscreen");
    EXPECT_EQ(Engine::Screen::width(), 360);
    EXPECT_EQ(Engine::Screen::height(), 640);
    const auto comparison = Testing::ComparePng(Shoot("fixture.png", 2), Reference("fixture-scene.png"));
    EXPECT_TRUE(comparison.matches) << comparison.message;
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// Multisampling costs a software renderer more than the rest of the frame: the window leaves it off there
// unless asked.
TEST_F(WindowRender, ASoftwareRendererDrawsWithoutMultisamplingUnlessAsked) {
    ASSERT_TRUE(Open(64, 64));
    // Needs the context that Open made current. glGetString returns null without one, so the
    // pointer is tested before a string is made from it.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer || std::string(renderer).find("llvmpipe") == std::string::npos)
        GTEST_SKIP() << "not on llvmpipe: " << (renderer ? renderer : "no renderer");
    EXPECT_EQ(window.Samples(), 0);

    // A second window with an explicit sample count, on the same renderer: the default of none
    // must not override a request.
    Engine::WindowBackend asked;
    Engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.width = options.height = 64;
    options.samples = 4;
    ASSERT_TRUE(asked.Open(options));
    EXPECT_EQ(asked.Samples(), 4);
}

TEST_F(WindowRender, TheSceneTracksCameraMaterialAndScreenSize) {
    ASSERT_TRUE(Open(360, 640));
    // Taken after Open, because the projection depends on the screen size the window sets.
    const glm::vec3 centre = camera->WorldToScreenPoint(cube->transform().Position());
    const int x = static_cast<int>(centre.x);
    const int y = static_cast<int>(centre.y);
    auto before = Testing::Picture::Load(Shoot("before.png")).At(x, y);
    // A margin of 60 out of 255 rather than an exact colour, since lighting scales what the
    // material gives.
    EXPECT_GT(before[0], before[2] + 60) << "the cube is red where the camera projects it";

    // A per-renderer copy recoloured draws in its new colour; the shared asset is untouched.
    cube->GetComponent<Engine::MeshRenderer>()->material()->SetColor({0.1f, 0.3f, 0.9f, 1});
    auto after = Testing::Picture::Load(Shoot("after.png")).At(x, y);
    EXPECT_GT(after[2], after[0] + 60);
    // Exact equality holds because material() gave the renderer its own copy and the shared one
    // was never written.
    EXPECT_EQ(cubeMaterial.color(), glm::vec4(0.85f, 0.25f, 0.30f, 1));

    // Switching the cube off leaves the floor there.
    cube->SetActive(false);
    auto hidden = Testing::Picture::Load(Shoot("hidden.png")).At(x, y);
    // At both ends of the floor's gradient red and green differ by 0.1 (0.95 and 0.85, 0.35 and
    // 0.45), about 26 of 255 before lighting, so 80 leaves ample room.
    EXPECT_LT(std::abs(hidden[0] - hidden[1]), 80);
}

// A white image over the whole of a black 64 x 64 screen, filled partly: which probes come out white.
TEST_F(WindowRender, ImageFillsShowOnlyTheirPart) {
    struct Probe {
        float x, y;  // fractions of the screen, from the bottom left
        bool filled;
    };
    struct Case {
        const char* name;
        Engine::Image::FillMethod method;
        // Its meaning depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom and
        // 1 top for Vertical, 0 is bottom and 2 top for Radial360, and 0 is the bottom left corner
        // for Radial90.
        int origin;
        bool clockwise;
        float amount;
        std::vector<Probe> probes;
    };
    using M = Engine::Image::FillMethod;
    // Radial example: a quarter of Radial360, clockwise from the bottom, sweeps towards the left
    // and fills the lower left quadrant, so (0.3, 0.3) is white while (0.7, 0.3) and (0.3, 0.7)
    // stay black. Half of Radial90 about the bottom left starts at the vertical edge and stops at
    // the diagonal, so (0.2, 0.8) is white and (0.8, 0.2) is not.
    const std::vector<Case> cases = {
        {"horizontal from the left",
         M::Horizontal,
         0,
         true,
         0.5f,
         {{0.25f, 0.5f, true}, {0.75f, 0.5f, false}}},
        {"horizontal from the right",
         M::Horizontal,
         1,
         true,
         0.25f,
         {{0.9f, 0.5f, true}, {0.6f, 0.5f, false}}},
        {"vertical from the bottom", M::Vertical, 0, true, 0.5f, {{0.5f, 0.25f, true}, {0.5f, 0.75f, false}}},
        {"vertical from the top", M::Vertical, 1, true, 0.5f, {{0.5f, 0.75f, true}, {0.5f, 0.25f, false}}},
        {"radial 360 clockwise from the bottom",
         M::Radial360,
         0,
         true,
         0.25f,
         {{0.3f, 0.3f, true}, {0.7f, 0.3f, false}, {0.3f, 0.7f, false}}},
        {"radial 360 anticlockwise from the top",
         M::Radial360,
         2,
         false,
         0.25f,
         {{0.3f, 0.7f, true}, {0.7f, 0.7f, false}, {0.3f, 0.3f, false}}},
        {"radial 180 clockwise about the bottom",
         M::Radial180,
         0,
         true,
         0.5f,
         {{0.25f, 0.25f, true}, {0.75f, 0.25f, false}}},
        {"radial 90 clockwise about the bottom left",
         M::Radial90,
         0,
         true,
         0.5f,
         {{0.2f, 0.8f, true}, {0.8f, 0.2f, false}}},
        {"no fill at all", M::Horizontal, 0, true, 0.0f, {{0.5f, 0.5f, false}}},
    };
    cube->SetActive(false);
    // Without a camera there is no background colour, whose green of 0.70 would spoil the check
    // for 0 in unfilled parts.
    camera->gameObject().SetActive(false);
    for (auto* child : {"Bar", "Panel"}) canvas->FindChild(child)->SetActive(false);
    auto& fill = canvas->CreateChild("Fill");
    auto& image = fill.AddComponent<Engine::Image>();
    Stretch(fill);
    ASSERT_TRUE(Open(64, 64));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all the cases, so each must set all four fields or it would inherit
        // values from the case before.
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        const auto picture = Testing::Picture::Load(Shoot(std::string(c.name) + ".png"));
        for (const Probe& p : c.probes) {
            // Fractions become whole pixels by truncation: 0.25 gives 16 and 0.9 gives 57. The
            // probes keep away from the fill's edges, so exact values can be expected.
            const auto pixel = picture.At(static_cast<int>(p.x * 64), static_cast<int>(p.y * 64));
            // One channel is enough, since the picture holds only white and black; green reads 255
            // or 0.
            EXPECT_EQ(pixel[1], p.filled ? 255 : 0) << "at " << p.x << ", " << p.y;
        }
    }
}

// Stacking and opacity on a 64 x 64 screen: later siblings cover earlier ones, a higher sorting order
// covers a lower one, canvas groups multiply their alpha into everything below them.
TEST_F(WindowRender, CanvasesStackAndFadeAsTheUiRaycastsAssume) {
    cube->SetActive(false);
    camera->gameObject().SetActive(false);
    for (auto* child : {"Bar", "Panel"}) canvas->FindChild(child)->SetActive(false);
    // The return type is spelled out because a deduced one would drop the reference and try to
    // copy the GameObject.
    auto addImage = [](Engine::GameObject& parent, const char* name, glm::vec4 color) -> Engine::GameObject& {
        auto& object = parent.CreateChild(name);
        object.AddComponent<Engine::Image>().color = color;
        Stretch(object);
        return object;
    };
    addImage(*canvas, "Red", {1, 0, 0, 1});
    auto& green = addImage(*canvas, "Green", {0, 1, 0, 1});
    auto& overlay = scene->CreateRoot("Overlay");
    auto& overlayCanvas = overlay.AddComponent<Engine::Canvas>();
    Engine::RectTransform::Require(overlay);
    overlay.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
    auto& blue = addImage(overlay, "Blue", {0, 0, 1, 1});
    blue.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;  // 0.25 in all
    // Puts the overlay below the first canvas although its root was created later: the sorting
    // order decides between canvases, not the order of creation.
    overlayCanvas.sortingOrder = -1;
    ASSERT_TRUE(Open(64, 64));

    auto pixel = Testing::Picture::Load(Shoot("below.png")).At(32, 32);
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[1], 255) << "the later sibling covers the earlier one, the lower sorting order is below";

    overlayCanvas.sortingOrder = 1;
    pixel = Testing::Picture::Load(Shoot("above.png")).At(32, 32);
    // Blue at 0.5 * 0.5 = 0.25 over opaque green leaves 255 * 0.75 = 191 of green and adds 255 *
    // 0.25 = 64 of blue. Had only one group counted, both would be near 128.
    EXPECT_NEAR(pixel[1], 191, 2);
    EXPECT_NEAR(pixel[2], 64, 2);

    green.SetActive(false);
    // With green off and blue fully transparent, the red image must show untouched, even though
    // the overlay is still stacked on top.
    blue.GetComponent<Engine::Image>()->color.a = 0.0f;
    pixel = Testing::Picture::Load(Shoot("hidden.png")).At(32, 32);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[2], 0);
}

TEST_F(WindowRender, AMissingSpriteIsReportedOnceAndDrawsAsAPlainRectangle) {
    cube->SetActive(false);
    Engine::Sprite missing;
    missing.SetId("Missing");
    missing.file = "Nowhere/None.png";
    canvas->FindChild("Bar")->GetComponent<Engine::Image>()->sprite = &missing;
    ASSERT_TRUE(Open(360, 640));
    const auto picture = Testing::Picture::Load(Shoot("missing.png", 3));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Cannot read the image"), std::string::npos);
    EXPECT_NE(log.Lines()[0].find("None.png"), std::string::npos);
    // The bar's middle is 40 below the top edge, and x = 100 lies in its filled half, which runs
    // from 60 to 180.
    const auto pixel = picture.At(100, 640 - 40);
    // The bar's own colour with nothing mixed in: green 0.8 * 255 = 204 and red 0.2 * 255 = 51.
    // The missing sprite must neither hide the bar nor change its tint.
    EXPECT_GT(pixel[1], 180);
    EXPECT_LT(pixel[0], 80);
}

TEST_F(WindowRender, AFifoAsASpriteIsRefusedInOneLineAndDrawsAsAPlainRectangle) {
    cube->SetActive(false);
    std::filesystem::create_directories(ScratchFile("content/Art"));
    // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing
    // here does, so the file has to be refused by its type or the test would hang.
    ASSERT_EQ(::mkfifo(ScratchFile("content/Art/Pipe.png").c_str(), 0644), 0);
    Engine::ContentFiles::SetRoot(ScratchFile("content"));
    Engine::Sprite pipe;
    pipe.SetId("Pipe");
    pipe.file = "Pipe.png";
    canvas->FindChild("Bar")->GetComponent<Engine::Image>()->sprite = &pipe;
    ASSERT_TRUE(Open(360, 640));
    const auto picture = Testing::Picture::Load(Shoot("fifo.png", 3));
    // The content root is global. It is put back before the log checks, because a failing ASSERT
    // leaves the test at once and would carry the root into later tests.
    Engine::ContentFiles::SetRoot({});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("not a regular file"), std::string::npos) << log.Lines()[0];
    const auto pixel = picture.At(100, 640 - 40);
    EXPECT_GT(pixel[1], 180);
    EXPECT_LT(pixel[0], 80);
}

// A material's base map tints its colour; one without a map shows its colour alone.
TEST_F(WindowRender, AMaterialWithABaseMapShowsItTintingItsColour) {
    std::filesystem::create_directories(ScratchFile("content/Art"));
    const std::vector<std::uint8_t> green = {0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    // Two by two pixels of four bytes each, so the buffer must hold 16 bytes. The file goes in
    // Art, the folder under the content root where the texture's bare file name is looked up.
    ASSERT_TRUE(Engine::FrameTarget::SavePng(ScratchFile("content/Art/Green.png"), green, {2, 2}));
    Engine::ContentFiles::SetRoot(ScratchFile("content"));
    ASSERT_TRUE(Open(360, 640));
    const glm::vec3 centre = camera->WorldToScreenPoint(cube->transform().Position());
    const int x = static_cast<int>(centre.x);
    const int y = static_cast<int>(centre.y);
    // Taken before the map is set, as the measure of how strongly this pixel is lit.
    const auto plain = Testing::Picture::Load(Shoot("plain.png")).At(x, y);
    EXPECT_GT(plain[0], plain[1] + 60) << "the cube is its own red";

    Engine::Texture texture;
    texture.SetId("Green");
    texture.file = "Green.png";
    // Set on the shared material the cube already draws with, so the next shot picks it up without
    // touching the renderer.
    cubeMaterial.SetMainTexture(&texture);
    const auto mapped = Testing::Picture::Load(Shoot("mapped.png")).At(x, y);
    // Only after the shot, which needs the root to find Green.png.
    Engine::ContentFiles::SetRoot({});
    EXPECT_LT(mapped[0], 10) << "green times red leaves no red";
    // Both shots have the same light L on this pixel: the red was 0.85 * L, and the green that
    // passes the map is 0.25 * L, so the expected green is 0.25 / 0.85 of the red. A red of 200
    // would give about 59.
    EXPECT_NEAR(mapped[1], 0.25f / 0.85f * static_cast<float>(plain[0]), 12.0f)
        << "the texture's green passes the colour's green, lit as the red was";
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

// A frame without multisampling goes straight into the window and is gone once shown, unless frames are
// kept; a multisampled one stays in its own buffer and can always be read.
TEST_F(WindowRender, AScreenshotOfAFrameShownAndNotKeptIsRefusedInOneLine) {
    // The windows below are opened and drawn directly instead of through the fixture's own, so the
    // scene is started by hand.
    scene->Start();
    for (const int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        // The line count further down is per pass, so lines from the previous window must not be
        // left over.
        log.Clear();
        Engine::WindowBackend unkept;
        Engine::WindowOptions options;
        options.videoDriver = "offscreen";
        options.width = options.height = 64;
        options.samples = samples;
        ASSERT_TRUE(unkept.Open(options));
        unkept.Render(*scene);
        // A name for each sample count, so that a file from one pass cannot answer for the other.
        const std::string path = ScratchFile("unkept" + std::to_string(samples) + ".png");
        EXPECT_EQ(unkept.Screenshot(path), samples > 0);
        // The refusal must also leave no file behind, so the return value and the disk have to
        // agree.
        EXPECT_EQ(std::filesystem::exists(path), samples > 0);
        ASSERT_EQ(log.Lines().size(), samples > 0 ? 0u : 1u);
        if (samples == 0) {
            // The one line has to name the option that would make the frame readable.
            EXPECT_NE(log.Lines()[0].find("keepFrames"), std::string::npos) << log.Lines()[0];
        }
    }
}

}  // namespace
