/*
 * Checks a button that stays locked below a given level, using the real presenter, button and lock
 * on an object tree built in code. The presenter takes up the current level and the bound action
 * when it is opened, and later taps act on what that opening settled. A tap on the locked button
 * plays a timed hint, which the tests follow by running the loop and reading the hint's position
 * and visibility.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/popups/progression_button/ButtonPresenter.h"
#include "framework/popups/progression_button/LevelDependentButton.h"
#include "framework/popups/progression_button/Lock.h"
#include "support/FixedLevelService.h"
#include "support/PopupFixture.h"

namespace {

using Quillon::Popups::ProgressionButton::ButtonPresenter;
using Quillon::Popups::ProgressionButton::LevelDependentButton;

// A button that opens at level 5: its background and label, and a lock whose hint starts at (0, 60) and
// slides to its "MovingPoint" at (0, 160).
class LevelLockedButton : public Testing::PopupFixture {
  protected:
    LevelLockedButton() {
        Engine::GameObject& object = box(*canvas, "Shop", {200, 200}, {240, 100});
        background = &object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::Button>();
        button = &object.AddComponent<LevelDependentButton>();
        label = &stretch(object.CreateChild("Label")).gameObject().AddComponent<Engine::Text>();
        Engine::GameObject& lock = object.CreateChild("Lock");
        stretch(lock);
        lockIcon = &lock.AddComponent<Engine::Image>();
        // A colour of its own, so a test can see that the grey tint of a locked button leaves the
        // lock's icon alone.
        lockIcon->color = {0.2f, 0.2f, 0.2f, 1.0f};
        lock.AddComponent<Quillon::Popups::ProgressionButton::Lock>();
        Engine::GameObject& hint = lock.CreateChild("Hint");
        hintRect = &Engine::RectTransform::Require(hint);
        hintRect->SetAnchoredPosition({0, 60});
        hintText = &hint.AddComponent<Engine::Text>();
        hint.SetActive(false);
        Engine::RectTransform::Require(lock.CreateChild("MovingPoint")).SetAnchoredPosition({0, 160});
        lock.SetActive(false);
        // The tree is complete, with the lock and the hint hidden, before the scene starts. The
        // presenter comes after that, and its action is bound before a test opens it.
        scene->Start();
        presenter = std::make_unique<ButtonPresenter>(5, *button, levels);
        presenter->BindButton([this] { ++actions; });
    }

    bool Tap() { return tap(*button->gameObject().GetComponent<Engine::Button>()); }
    bool LockShown() const { return lockIcon->gameObject().ActiveSelf(); }
    // Unlike ActiveSelf, this is also false when the hint itself is on but the lock above it is
    // hidden.
    bool HintShown() const { return hintText->gameObject().ActiveInHierarchy(); }

    Testing::FixedLevelService levels;
    LevelDependentButton* button = nullptr;
    Engine::Image* background = nullptr;
    Engine::Text* label = nullptr;
    Engine::Image* lockIcon = nullptr;
    Engine::RectTransform* hintRect = nullptr;
    Engine::Text* hintText = nullptr;
    std::unique_ptr<ButtonPresenter> presenter;
    int actions = 0;
};

TEST_F(LevelLockedButton, BelowItsLevelATapShowsTheHintForTwoAndAQuarterSecondsAndRunsNothing) {
    levels.level = 4;
    presenter->OnOpen();
    EXPECT_TRUE(LockShown());
    EXPECT_EQ(background->color, glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
    EXPECT_EQ(label->color, glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
    EXPECT_EQ(lockIcon->color, glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_EQ(hintText->text, "Level 5 needed!");
    EXPECT_FALSE(HintShown());

    ASSERT_TRUE(Tap());
    EXPECT_TRUE(HintShown());
    RunSeconds(1.0);
    EXPECT_NEAR(hintRect->AnchoredPosition().y, 160.0f, 0.5f);
    ASSERT_TRUE(Tap());  // while the hint shows, a tap changes nothing
    RunFrames(1);
    EXPECT_NEAR(hintRect->AnchoredPosition().y, 160.0f, 0.5f);
    // A little over 2.2 s after the first tap the hint is still up, and 0.1 s more passes the 2.25
    // s at which it ends. The tap in between has therefore not restarted the time.
    RunSeconds(1.2);
    EXPECT_TRUE(HintShown());
    RunSeconds(0.1);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(actions, 0);

    // The next hint starts again from the lock's start position.
    ASSERT_TRUE(Tap());
    EXPECT_EQ(hintRect->AnchoredPosition(), glm::vec2(0, 60));
    EXPECT_EQ(actions, 0);
}

TEST_F(LevelLockedButton, AtItsLevelTheLockHidesTheGraphicsTurnWhiteAndATapRunsTheAction) {
    levels.level = 5;
    presenter->OnOpen();
    EXPECT_FALSE(LockShown());
    EXPECT_EQ(background->color, glm::vec4(1.0f));
    ASSERT_TRUE(Tap());
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(HintShown());
}

TEST_F(LevelLockedButton, TheLevelAndTheBoundActionCountOnlyFromTheNextOpening) {
    ASSERT_TRUE(Tap());  // before the first opening a tap does nothing
    EXPECT_FALSE(HintShown());
    levels.level = 7;
    presenter->OnOpen();
    int later = 0;
    presenter->BindButton([&later] { ++later; });
    // The button was opened at level 7, so it stays unlocked although the level is now 1, and the
    // tap runs the first action rather than the one bound since.
    levels.level = 1;
    ASSERT_TRUE(Tap());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(later, 0);
    // Now the lower level counts: the button is locked, so the tap brings up the hint and the new
    // action does not run.
    presenter->OnOpen();
    ASSERT_TRUE(Tap());
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(HintShown());
}

TEST_F(LevelLockedButton, DisablingTheLockMidHintLeavesTheHintHiddenAtItsStartWhenEnabledAgain) {
    levels.level = 1;
    presenter->OnOpen();
    ASSERT_TRUE(Tap());
    RunSeconds(0.5);
    // Switches off the lock's whole object, and with it the hint below. The 3 s that follow are
    // longer than a full hint, so on enabling it again neither a leftover timer nor a
    // half-finished slide may show.
    lockIcon->gameObject().SetActive(false);
    RunSeconds(3.0);
    lockIcon->gameObject().SetActive(true);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(hintRect->AnchoredPosition(), glm::vec2(0, 60));
}

}  // namespace
