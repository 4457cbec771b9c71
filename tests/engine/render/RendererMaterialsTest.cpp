/*
 * Pins down who sees a material change. The renderer tests start from two renderers sharing one
 * asset, then ask for own copies, replace slots or empty them, and compare pointers to tell a copy
 * from the asset. The later tests cover the named properties of a material, what a clone carries
 * over, and the sharing of textures by file. Identity matters as much as value here, since a
 * renderer that wrote to the shared asset would change the others too.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace {

// Ground is red and sits in the first slot of both renderers, so a change leaking through the
// asset would show on the second one. Podium fills another slot of the first renderer only.
class RendererMaterials : public Testing::EngineTest {
  protected:
    RendererMaterials() {
        ground.SetId("Ground");
        ground.SetColor("_ColorIn", {1, 0, 0, 1});
        podium.SetId("Podium");
        auto& root = scene->CreateRoot("Venue");
        first = &root.CreateChild("First").AddComponent<Engine::MeshRenderer>();
        second = &root.CreateChild("Second").AddComponent<Engine::MeshRenderer>();
        first->SetSharedMaterials({&ground, &podium});
        second->SetSharedMaterials({&ground});
    }

    Engine::Material ground;
    Engine::Material podium;
    // Non-owning pointers to components created in the scene.
    Engine::MeshRenderer* first = nullptr;
    Engine::MeshRenderer* second = nullptr;
};

TEST_F(RendererMaterials, OwnCopiesChangeOneRendererAndLeaveTheSharedAssetAlone) {
    // Asking for the renderer's own material puts a copy in the slot; the suffix on its id tells
    // it from the asset.
    Engine::Material* copy = first->material();
    ASSERT_NE(copy, &ground);
    EXPECT_EQ(copy->Id(), "Ground (Instance)");
    copy->SetColor("_ColorIn", {0, 1, 0, 1});

    EXPECT_EQ(ground.GetColor("_ColorIn"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(second->sharedMaterial(), &ground);
    // The second renderer makes its own copy from Ground, which is still red. Green here would
    // mean the first copy had written through to the asset.
    EXPECT_EQ(second->material()->GetColor("_ColorIn"), glm::vec4(1, 0, 0, 1));
    // The slot now holds the copy: asking again gives the same one, and the shared view sees it too.
    EXPECT_EQ(first->material(), copy);
    EXPECT_EQ(first->sharedMaterial(), copy);
}

TEST_F(RendererMaterials, MaterialsCopiesEverySlotOnceInOrder) {
    auto copies = first->materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Id(), "Ground (Instance)");
    EXPECT_EQ(copies[1]->Id(), "Podium (Instance)");
    // The slots already hold copies, so a second call returns the same pointers and does not copy
    // the copies.
    EXPECT_EQ(first->materials(), copies);
    EXPECT_EQ(first->sharedMaterials(), copies);
}

TEST_F(RendererMaterials, SettingMaterialsPutsThemInAsTheyAreAndTheNextCopyIsFresh) {
    Engine::Material* oldCopy = first->material();
    oldCopy->SetColor("_ColorIn", {0, 0, 1, 1});
    // Replaces the first slot only: the slots were the Ground copy and Podium, and become Podium
    // twice.
    first->SetMaterial(&podium);
    EXPECT_EQ(first->sharedMaterials(), (std::vector<Engine::Material*>{&podium, &podium}));

    // The asset set into the slot is not yet the renderer's own, so this call copies it. Returning
    // the earlier copy would bring back Ground.
    Engine::Material* newCopy = first->material();
    EXPECT_NE(newCopy, &podium);
    EXPECT_EQ(newCopy->Id(), "Podium (Instance)");
    // A copy that code still holds (a running tween) outlives the slot change.
    EXPECT_EQ(oldCopy->GetColor("_ColorIn"), glm::vec4(0, 0, 1, 1));

    // With no slots there is nothing to copy and the result is null. Setting one shared material
    // afterwards creates the first slot again.
    first->SetMaterials({});
    EXPECT_EQ(first->material(), nullptr);
    first->SetSharedMaterial(&ground);
    EXPECT_EQ(first->sharedMaterials(), (std::vector<Engine::Material*>{&ground}));
}

TEST_F(RendererMaterials, NullSlotsStayNull) {
    // A null slot yields a null entry rather than being dropped, which keeps the later copies
    // lined up with their slots.
    first->SetSharedMaterials({nullptr, &podium});
    auto copies = first->materials();
    EXPECT_EQ(copies[0], nullptr);
    EXPECT_EQ(copies[1]->Id(), "Podium (Instance)");
}

using MaterialProperties = Testing::EngineTest;

TEST_F(MaterialProperties, NamedPropertiesReadWhatWasSetAndReportWhatIsMissing) {
    Engine::Material m;
    m.SetId("Dress");
    Engine::Texture& lace = Engine::Texture::Shared("Dress/Lace.png");

    // The general accessors fall back silently, to white and to no texture. The named getters
    // below return zero or null for an absent property and log one line each.
    EXPECT_EQ(m.color(), glm::vec4(1.0f));  // no base colour: white
    EXPECT_EQ(m.mainTexture(), nullptr);
    EXPECT_TRUE(log.Empty());

    EXPECT_EQ(m.GetColor("_ColorOut"), glm::vec4(0.0f));
    EXPECT_EQ(m.GetTexture("_DetailMap"), nullptr);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Material 'Dress' has no colour property '_ColorOut'",
                                        "Material 'Dress' has no texture property '_DetailMap'"}));

    m.SetColor("_ColorOut", {0.5f, 0.5f, 0.5f, 1});
    // Setting a name again overwrites its entry. The size of 1 below also shows that the earlier
    // failed lookup did not add one.
    m.SetColor("_ColorOut", {0.25f, 0.5f, 0.5f, 1});
    m.SetMainTexture(&lace);
    EXPECT_EQ(m.colors.size(), 1u);
    EXPECT_EQ(m.GetColor("_ColorOut"), glm::vec4(0.25f, 0.5f, 0.5f, 1));
    // The main texture is the property named _BaseMap, so it can be read either way.
    EXPECT_EQ(m.GetTexture("_BaseMap"), &lace);

    auto copy = m.Clone();
    EXPECT_EQ(copy->GetColor("_ColorOut"), glm::vec4(0.25f, 0.5f, 0.5f, 1));
    // The clone points to the same texture object; only the material's own values are copied.
    EXPECT_EQ(copy->mainTexture(), &lace);
}

// Textures are shared by file name, so comparing addresses is enough to know whether two users
// have the same file.
TEST(SharedTexture, OneTexturePerFile) {
    EXPECT_EQ(&Engine::Texture::Shared("Icons/Heart.png"), &Engine::Texture::Shared("Icons/Heart.png"));
    EXPECT_NE(&Engine::Texture::Shared("Icons/Heart.png"), &Engine::Texture::Shared("Icons/Star.png"));
    EXPECT_EQ(Engine::Texture::Shared("Icons/Heart.png").file, "Icons/Heart.png");
}

}  // namespace
