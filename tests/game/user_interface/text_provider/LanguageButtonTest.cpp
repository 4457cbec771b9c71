/*
 * Checks that each tap on the language button flips a flag read from the button's class and swaps
 * the icon to match.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/user_interface/text_provider/LanguageButton.h"
#include "support/InfoPopupsFixture.h"

namespace {

using Gameplay::UserInterface::TextProvider::LanguageButton;
using LanguageToggle = Testing::InfoPopupsFixture;

// The fixture's button shows Sprite.Green while the flag is on and Sprite.Red while it is off.
TEST_F(LanguageToggle, EachPressFlipsTheFlagAndTheIcon) {
    // Looks the sprite up anew on each call, so every check reads the icon as the last press left
    // it.
    const auto iconName = [&] {
        return scene->Find("Canvas/Language/Icon")->GetComponent<Engine::Image>()->sprite->Id();
    };
    EXPECT_TRUE(LanguageButton::IsEnglish()) << "a waking button turns the flag on";
    EXPECT_EQ(iconName(), "Sprite.Green");

    ASSERT_TRUE(events.TapPath("Canvas/Language"));
    EXPECT_FALSE(LanguageButton::IsEnglish());
    EXPECT_EQ(iconName(), "Sprite.Red");

    // The second press returns to the starting state, which shows a toggle and not a one-way
    // switch.
    ASSERT_TRUE(events.TapPath("Canvas/Language"));
    EXPECT_TRUE(LanguageButton::IsEnglish());
    EXPECT_EQ(iconName(), "Sprite.Green");
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
}

}  // namespace
