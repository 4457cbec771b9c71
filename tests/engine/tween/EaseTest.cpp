#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::Evaluate;

const auto& allEases() {
    return Engine::EnumNames<Ease>::Get();
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasNoJumps) {
    EXPECT_EQ(allEases().size(), 31u);
    for (auto& [name, ease] : allEases()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        float previous = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            const float value = Evaluate(ease, static_cast<float>(i) / 1000.0f);
            ASSERT_LT(std::abs(value - previous), 0.05f) << "at " << i / 1000.0f;
            previous = value;
        }
    }
}

TEST(EaseTest, OutIsInMirroredAndInOutJoinsTheTwoHalves) {
    const std::string families[] = {"Sine", "Quad", "Cubic",  "Quart", "Quint",
                                    "Expo", "Circ", "Bounce", "Back"};
    auto byName = [](const std::string& name) {
        for (auto& [n, e] : allEases())
            if (n == name) return e;
        ADD_FAILURE() << name;
        return Ease::Linear;
    };
    for (const std::string& family : families) {
        SCOPED_TRACE(family);
        const Ease in = byName("In" + family), out = byName("Out" + family), inOut = byName("InOut" + family);
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-4f) << t;
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-4f);
        // The first half is the In ease at double speed, halved (Back's in-out uses a stronger overshoot).
        if (family != "Back") {
            EXPECT_NEAR(Evaluate(inOut, 0.2f), Evaluate(in, 0.4f) / 2.0f, 1e-4f);
        }
    }
}

TEST(EaseTest, CharacteristicShapes) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f);  // first landing
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
}

TEST(EaseTest, ContentNamesEveryEase) {
    EXPECT_EQ(Engine::ToString(Ease::OutBack), "OutBack");
    for (auto& [name, ease] : allEases()) EXPECT_EQ(Engine::ToString(ease), name);
}

}  // namespace
