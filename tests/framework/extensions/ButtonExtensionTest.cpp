/*
 * Adds listeners to a button in both supported ways, a member function on an object and a plain
 * callable, and removes them again. A click is simulated by invoking onClick directly, and the two
 * counters show who heard it.
 */
#include "framework/extensions/ButtonExtension.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

namespace {

using Quillon::Extensions::ButtonExtension;

struct Presenter {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

TEST(ButtonExtension, AddsAndRemovesListenersAndIgnoresAMissingButtonOrAction) {
    Engine::GameObject object("Button");
    Engine::Button& button = object.AddComponent<Engine::Button>();
    Presenter presenter;
    int lambdaClicks = 0;

    ButtonExtension::Set(&button, &presenter, &Presenter::OnClick);
    // A callable can't be compared later, so its removal needs this token. The member function is
    // removed by naming the same object and method again.
    const auto token = ButtonExtension::Set(&button, [&] { ++lambdaClicks; });
    ButtonExtension::Set(nullptr, &presenter, &Presenter::OnClick);
    ButtonExtension::Set(&button, static_cast<Presenter*>(nullptr), &Presenter::OnClick);
    // Token 0 means that nothing was added, which is why removing 0 below changes nothing.
    EXPECT_EQ(ButtonExtension::Set(&button, std::function<void()>()), 0u);
    EXPECT_EQ(ButtonExtension::Set(nullptr, [] {}), 0u);
    button.onClick.Invoke();
    EXPECT_EQ(presenter.clicks, 1);
    EXPECT_EQ(lambdaClicks, 1);

    ButtonExtension::Remove(&button, &presenter, &Presenter::OnClick);
    ButtonExtension::Remove(&button, token);
    ButtonExtension::Remove(nullptr, token);
    ButtonExtension::Remove(&button, 0);
    button.onClick.Invoke();
    EXPECT_EQ(presenter.clicks, 1);
    EXPECT_EQ(lambdaClicks, 1);
    EXPECT_TRUE(button.onClick.Empty());
}

}  // namespace
