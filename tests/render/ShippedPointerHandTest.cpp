#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "framework/creatives/CreativeHand.h"
#include "framework/infrastructure/EntryPoint.h"
#include "support/ImageCompare.h"
#include "support/OffscreenWindowTest.h"

namespace {

// The shipped scene in an offscreen window, in front of its start popup, with the pointer hand shown
// and hidden from the keyboard as a person recording the game would.
class ShippedPointerHand : public Testing::OffscreenWindowTest {};

bool isSkin(std::array<int, 4> pixel) {
    return std::abs(pixel[0] - 255) < 12 && std::abs(pixel[1] - 226) < 12 && std::abs(pixel[2] - 196) < 12;
}

TEST_F(ShippedPointerHand, SDrawsTheHandAtThePointerAndHTakesItAway) {
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    ASSERT_TRUE(Engine::SceneLoader::LoadMain(*scene));
    ASSERT_TRUE(Open(720, 1280)) << (log.Empty() ? "" : log.Lines().front());
    auto* entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    ASSERT_TRUE(entry && !entry->StartupFailed());
    ASSERT_NE(scene->FindObjectOfType<Utilities::Creatives::CreativeHand>(), nullptr);
    RunSeconds(1.5);

    // The fingertip is at the pointer; the palm lies a little right of it and below.
    const glm::vec2 pointer(300, 700);
    const int palmX = 312, palmY = 645;
    Engine::Input::SetMousePosition(pointer);
    const auto before = Testing::Picture::Load(Shoot("before.png", 2)).At(palmX, palmY);
    EXPECT_FALSE(isSkin(before));

    Engine::Input::PressKey('S');
    const auto shownPicture = Testing::Picture::Load(Shoot("shown.png", 2));
    EXPECT_TRUE(isSkin(shownPicture.At(palmX, palmY)))
        << shownPicture.At(palmX, palmY)[0] << "," << shownPicture.At(palmX, palmY)[1] << ","
        << shownPicture.At(palmX, palmY)[2];
    EXPECT_FALSE(isSkin(shownPicture.At(palmX - 80, palmY)));

    Engine::Input::SetMousePosition({500, 300});
    EXPECT_TRUE(isSkin(Testing::Picture::Load(Shoot("moved.png", 2)).At(512, 245)));

    Engine::Input::PressKey('H');
    EXPECT_FALSE(isSkin(Testing::Picture::Load(Shoot("hidden.png", 2)).At(512, 245)));
}

}  // namespace
