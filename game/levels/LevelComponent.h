#pragma once

#include <memory>
#include <vector>

#include "framework/services/levels/LevelComponentBase.h"
#include "framework/utilities/EntityProvider.h"
#include "game/actors/Actor.h"
#include "game/levels/ILevelComponent.h"
#include "game/levels/OccasionType.h"

namespace Gameplay::Levels {

class InitialCharacterSpawner;
class PointProvider;

// One occasion layout of the scene: the occasion type it plays, its actors (every actor on its object and
// below it, inactive ones included), its points (the first point provider below it), the completion
// effect (the descendant "CompletionVFX") and the starting characters (the spawner on its own object),
// all gathered when the scene is validated. It creates its Level at start-up; the actor table is built
// then, a later actor of a class replacing an earlier one.
class LevelComponent final : public Quillon::Services::Levels::LevelComponentBase, public ILevelComponent {
  public:
    Levels::OccasionType OccasionType() const { return _occasionType; }
    const std::vector<Actors::Actor*>& Actors() const { return actors; }

    std::unique_ptr<Quillon::Services::Levels::LevelBase> CreateLevel(
        const Quillon::Services::IServiceLocator& serviceLocator) override;
    IPointProvider* PointProvider() const override;
    Engine::GameObject* CompletionVFX() const { return _completionVFX; }
    Levels::InitialCharacterSpawner* InitialCharacterSpawner() const { return _initialCharacterSpawner; }

    void OnValidate() override;
    void Fields(Engine::FieldVisitor& f) override;

  protected:
    const Quillon::Utilities::EntityProvider<Actors::Actor>& actorTable() const override {
        return _actorProvider;
    }

  private:
    Levels::OccasionType _occasionType = Levels::OccasionType::Wedding;
    std::vector<Actors::Actor*> actors;
    Levels::PointProvider* pointProvider = nullptr;
    Engine::GameObject* _completionVFX = nullptr;
    Levels::InitialCharacterSpawner* _initialCharacterSpawner = nullptr;
    Quillon::Utilities::EntityProvider<Actors::Actor> _actorProvider;
};

}  // namespace Gameplay::Levels
