#include "game/levels/PointProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace {

// The roaming points of a layout whose author grouped them: every active object under the holder counts,
// at any depth, the groups themselves too; an inactive group hides what it holds, and the holder is none.
TEST(PointProvider, RoamingPointsAreTheActiveObjectsAtAnyDepthUnderTheirHolder) {
    Engine::GameObject layout("Layout");
    auto& provider = layout.AddComponent<Gameplay::Levels::PointProvider>();
    Engine::GameObject& holder = layout.CreateChild("Points").CreateChild("CharacterMovementPoints");
    holder.CreateChild("Gate");
    Engine::GameObject& lawn = holder.CreateChild("Lawn");
    lawn.CreateChild("ByTheCake");
    lawn.CreateChild("ByTheTent").CreateChild("UnderTheTree");
    lawn.CreateChild("Fenced").SetActive(false);
    Engine::GameObject& closed = holder.CreateChild("Closed");
    closed.CreateChild("Dancefloor");
    closed.SetActive(false);
    provider.OnValidate();
    std::vector<std::string> names;
    for (Engine::Transform* point : provider.CharacterMovementPoints())
        names.push_back(point->gameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Gate", "Lawn", "ByTheCake", "ByTheTent", "UnderTheTree"}));
}

}  // namespace
