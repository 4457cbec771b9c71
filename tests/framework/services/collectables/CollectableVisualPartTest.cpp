#include "framework/services/collectables/CollectableVisualPart.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/services/collectables/SendingData.h"
#include "support/EngineTest.h"
#include "support/RectPlacement.h"

namespace {

using Quillon::Services::Collectables::CollectableVisualPart;
using Quillon::Services::Collectables::SendingData;

using CollectableVisualPartTest = Testing::EngineTest;

// Icons are reused from flight to flight, and a flight ends with its icon shrunk and turned: the next
// flight starts it at the start, upright and at full size.
TEST_F(CollectableVisualPartTest, ALaunchPutsAReusedIconAtTheStartUprightAndAtFullSize) {
    Engine::GameObject& canvas = scene->CreateRoot("Canvas");
    Engine::GameObject& start = canvas.CreateChild("Start");
    const Engine::RectTransform& startRect = Testing::PlaceRect(start, {0.5f, 0.5f}, {30, -40}, {10, 10});
    Engine::GameObject& icon = canvas.CreateChild("Icon");
    Testing::PlaceRect(icon, {0.5f, 0.5f}, {0, 0}, {40, 40});
    icon.AddComponent<Engine::Image>();
    auto& part = icon.AddComponent<CollectableVisualPart>();
    scene->Start();

    icon.transform().SetLocalScale(glm::vec3(0.2f));
    icon.transform().SetLocalRotation(glm::quat(0.0f, 0.0f, 0.0f, 1.0f));
    const SendingData settings;
    part.Initialize(startRect, settings);
    EXPECT_EQ(icon.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(icon.transform().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(icon.transform().Position(), start.transform().Position());
}

}  // namespace
