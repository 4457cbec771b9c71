/*
 * Builds a level whose occasion is a DebugOccasion and puts a debug panel between an outcome and
 * the next event. The constructor hands its own occasion factory to the base class, keeps a typed
 * pointer to the result and then creates the panel in the scene. If the occasion or the panel is
 * not there, outcomes are followed by the base class's step.
 */
#include "game/levels/DebugLevel.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/occasions/DebugOccasion.h"
#include "game/user_interface/EventDebugPopup.h"

namespace Gameplay::Levels {

namespace {
constexpr const char* kPopupPath = "Ui/DebugPopup";
constexpr const char* kPopupParent = "On Top Of Everything";

// Roots are tried in scene order, each by its own name before its descendants, since the holder
// may itself be a root.
Engine::GameObject* findParent(const Engine::Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (root->Name() == kPopupParent) return root.get();
        if (Engine::Transform* found =
                Quillon::Extensions::FindingChildExtension::FindDeepChild(&root->transform(), kPopupParent))
            return &found->gameObject();
    }
    return nullptr;
}
}  // namespace

DebugLevel::DebugLevel(Levels::LevelComponent& levelComponent,
                       const Quillon::Services::IServiceLocator& serviceLocator)
    : Level(levelComponent, serviceLocator, &DebugLevel::CreateOccasion) {
    // The cast holds because CreateOccasion makes a DebugOccasion; if the base got no occasion,
    // the pointer stays null. createPopup follows the base constructor, which sets the budget
    // wallet it passes on.
    _debugOccasion = static_cast<Occasions::DebugOccasion*>(GetOccasion());
    createPopup();
}

std::unique_ptr<Occasions::Occasion> DebugLevel::CreateOccasion(Events::EventPool& pool,
                                                                UserInterface::HappinessWallet& happiness) {
    return std::make_unique<Occasions::DebugOccasion>(pool, happiness);
}

void DebugLevel::createPopup() {
    auto* prefab = Engine::Resources::Load<Engine::Prefab>(kPopupPath);
    Engine::Scene* scene = _levelComponent.gameObject().GetScene();
    Engine::GameObject* parent = scene ? findParent(*scene) : nullptr;
    if (!prefab) return;
    if (!parent) {
        Engine::Log::Error(std::string("The debug level finds no scene object named '") + kPopupParent +
                           "' to hold its panel");
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(*prefab, *parent);
    _eventDebugPopup = copy ? copy->GetComponent<UserInterface::EventDebugPopup>() : nullptr;
    if (!_eventDebugPopup) {
        Engine::Log::Error(std::string("The template at '") + kPopupPath + "' holds no EventDebugPopup");
        return;
    }
    _eventDebugPopup->Init(_budgetWallet);
}

void DebugLevel::OnOutcomeCompleted() {
    if (!_debugOccasion || !_eventDebugPopup || !_debugOccasion->HasNextEvent() ||
        _debugOccasion->AreAllEventsProcessed())
        return Level::OnOutcomeCompleted();
    // The base step is named in full: a virtual call would land in this override again and could
    // reopen the panel.
    _eventDebugPopup->Show([this] { Level::OnOutcomeCompleted(); }, *_debugOccasion);
}

}  // namespace Gameplay::Levels
