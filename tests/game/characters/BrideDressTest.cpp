#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveType.h"
#include "engine/scene/GameObject.h"
#include "game/actors/VisualData.h"
#include "game/characters/Bride.h"
#include "game/characters/control/CharacterHolder.h"

namespace {

using namespace Gameplay::Characters;

// The bride of a character scene, in the venue, in the dress she was built with (a cylinder).
class BrideDress : public Testing::CharacterScene {
  protected:
    BrideDress() {
        Build({{"Bride", CharacterType::Bride}}, 0);
        Start();
        bride = allocator->SpawnSpecific<Bride>(glm::vec3(0.0f, 0.0f, -8.0f));
    }

    Engine::Mesh* dressMesh() const {
        Engine::GameObject* dress = bride->gameObject().FindPath("Visual/Wedding_dress");
        auto* filter = dress ? dress->GetComponent<Engine::MeshFilter>() : nullptr;
        return filter ? filter->mesh() : nullptr;
    }

    Bride* bride = nullptr;
};

// A changed dress lasts while she is shown; hidden, she has her own dress back for the next wedding.
TEST_F(BrideDress, AChangedDressIsWornUntilSheIsHiddenAndTheFirstDressIsBackAfter) {
    ASSERT_NE(bride, nullptr);
    Engine::Mesh& first = Engine::Mesh::Primitive(Engine::PrimitiveType::Cylinder);
    Engine::Mesh& gown = Engine::Mesh::Primitive(Engine::PrimitiveType::Sphere);
    ASSERT_EQ(dressMesh(), &first);
    bride->ChangeDress(Gameplay::VisualData(&gown, {}));
    EXPECT_EQ(dressMesh(), &gown);
    holder->ReturnCharcter(bride);
    EXPECT_FALSE(bride->gameObject().ActiveSelf());
    EXPECT_EQ(dressMesh(), &first);
}

}  // namespace
