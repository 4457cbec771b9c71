/*
 * Dresses, raises and resets a location whose parts are looked up by name in OnValidate. Show
 * applies the look, then starts the colour blend and the rise; the end of the rise starts a delay,
 * and the delay runs the caller's callback. OnReset stops that chain at whichever stage it has
 * reached and leaves the flat state the next rise starts from. Nearly every part may be absent, in
 * which case its step is skipped.
 */
#include "game/actors/LocationActor.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/actors/GroundColorBlender.h"
#include "game/outcomes/spawning/ILocationSpawningOutcome.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Actors::LocationActor);

namespace Gameplay::Actors {

using Quillon::Extensions::FindingChildExtension;

LocationActor::LocationActor() = default;
// The tweens are stopped while the blender still exists, as it is freed only after this body. The
// delayed call and the rise's completion both capture this actor, so neither may outlive it.
LocationActor::~LocationActor() {
    if (_groundColorBlender) Engine::Tweens::Kill(_groundColorBlender.get());
    if (_visualTransform) Engine::Tweens::Kill(_visualTransform);
    _completion.Kill();
}

void LocationActor::OnValidate() {
    const Engine::Transform& root = transform();
    visual = FindingChildExtension::FindDeepChild<Engine::GameObject>(root, "Visual");
    foundation = FindingChildExtension::FindDeepChild<Engine::GameObject>(root, "Foundation");
    decor = FindingChildExtension::FindDeepChild<Engine::GameObject>(root, "Decor");
    column = FindingChildExtension::FindDeepChild<Engine::GameObject>(root, "Column");
    _visualTransform = visual ? &visual->transform() : nullptr;
    // The ground plate is searched from the actor's root, while the parts below are searched from
    // "Visual"; without "Visual" those lookups do not run.
    mainGround = FindingChildExtension::FindDeepChild<Engine::MeshRenderer>(root, "VisualGround");
    if (visual) {
        const Engine::Transform& parts = visual->transform();
        ground = FindingChildExtension::FindDeepChild<Engine::MeshRenderer>(parts, "Ground");
        wall = FindingChildExtension::FindDeepChild<Engine::MeshRenderer>(parts, "Walls");
        wallMeshFilter = FindingChildExtension::FindDeepChild<Engine::MeshFilter>(parts, "Walls");
        podium = FindingChildExtension::FindDeepChild<Engine::MeshRenderer>(parts, "Podium");
        carpet = FindingChildExtension::FindDeepChild<Engine::MeshRenderer>(parts, "Carpet");
        carpetMeshFilter = FindingChildExtension::FindDeepChild<Engine::MeshFilter>(parts, "Carpet");
    }
    // Emptied first so that validating again does not list an effect twice. The name only has to
    // contain "DustPoof", so "DustPoof (1)" is taken too.
    poofVFXes.clear();
    for (Engine::ParticleSystem* effect : gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (effect->gameObject().Name().find("DustPoof") != std::string::npos) poofVFXes.push_back(effect);
}

void LocationActor::Awake() {
    // Creates the blender early, so that its defaults are the colours the ground has before any
    // Show blends them.
    groundColorBlender();
}

// Made on first use and kept, because a new one made after a blend would take the blended colours
// as defaults. Answers null while there is no ground plate, so callers test the result.
GroundColorBlender* LocationActor::groundColorBlender() {
    if (!_groundColorBlender && mainGround)
        _groundColorBlender = std::make_unique<GroundColorBlender>(*mainGround);
    return _groundColorBlender.get();
}

void LocationActor::Show(const Outcomes::Spawning::ILocationSpawningOutcome& locationSpawning,
                         std::function<void()> onCompleted) {
    _onCompleted = std::move(onCompleted);

    if (decor) decor->SetActive(locationSpawning.NeedDecor());
    if (column) column->SetActive(locationSpawning.NeedColumn());
    if (ground) ground->SetSharedMaterial(locationSpawning.GroundMaterial());
    if (wallMeshFilter) wallMeshFilter->SetMesh(locationSpawning.WallData().Mesh());
    if (wall) wall->SetSharedMaterials(locationSpawning.WallData().Materials());
    if (podium) podium->SetSharedMaterial(locationSpawning.PodiumMaterial());
    // A location without a carpet does not touch it here; it is OnReset that switches off the one
    // an earlier Show turned on.
    if (locationSpawning.NeedCarpet() && carpet) {
        const Outcomes::Spawning::CarpetData& carpetData = locationSpawning.CarpetData();
        carpet->gameObject().SetActive(true);
        carpet->transform().SetLocalPosition(carpetData.Position());
        carpet->transform().SetLocalScale(carpetData.Scale());
        if (carpetMeshFilter) carpetMeshFilter->SetMesh(carpetData.Mesh());
        carpet->SetSharedMaterials(carpetData.Materials());
    }

    for (Engine::ParticleSystem* effect : poofVFXes) effect->Play();

    if (foundation) foundation->SetActive(false);
    if (GroundColorBlender* blender = groundColorBlender())
        blender->Blend(locationSpawning.MainGroundColors());
    // With nothing to raise, the completion delay starts at once, so the caller still gets its
    // callback.
    if (!visual) {
        onRisen();
        return;
    }
    visual->SetActive(true);
    // Stops an earlier rise, so that two tweens do not drive the same scale. The flat starting
    // scale is not set here but comes from OnReset.
    Engine::Tweens::Kill(&visual->transform());
    Engine::Tweens::Scale(visual->transform(), glm::vec3(1.0f), RiseDuration)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this] { onRisen(); });
}

// Restarts the delay rather than adding a second one. With a visual the callback comes about 2.3 s
// after Show: 0.3 s of rise plus 2 s of delay.
void LocationActor::onRisen() {
    _completion.Kill();
    _completion = Engine::Tweens::DelayedCall(CompletionDelay, [this] {
        if (_onCompleted) _onCompleted();
    });
}

void LocationActor::OnReset() {
    // Covers a reset during the delay, whose callback is then not run. A reset during the rise is
    // covered by killing the scale tween below, as its completion would otherwise start a new
    // delay.
    _completion.Kill();
    if (GroundColorBlender* blender = groundColorBlender()) blender->SetupDefaultColors();
    if (carpet) carpet->gameObject().SetActive(false);
    if (visual) {
        Engine::Tweens::Kill(&visual->transform());
        visual->SetActive(false);
        visual->transform().SetLocalScale(glm::vec3(1.0f, FlatHeight, 1.0f));
    }
    if (foundation) foundation->SetActive(true);
}

}  // namespace Gameplay::Actors
