/*
 * Joins the hired character to the narrow interface that the acts read. An act chosen through
 * SetCurrentAction is kept here until the next call replaces it.
 */
#pragma once

#include "game/characters/IEntertainmentGuy.h"
#include "game/characters/SpecificCharacter.h"

namespace Engine {
class GameObject;
}

namespace Gameplay::Characters {

// The entertainer: outcomes choose the act (CurrentAction) and then enter its entertainment state; the
// acts move the body's mesh ("Minion").
class EntertainmentGuy final : public PersonnelCharacter, public IEntertainmentGuy {
  public:
    EntertainmentActionType CurrentAction() const override { return _currentAction; }
    void SetCurrentAction(EntertainmentActionType action) { _currentAction = action; }
    Engine::Transform* VisualTransform() const override;
    // Forwards to the character's own effect player. The base has to be named in the call; without
    // it the function would call itself without end.
    VisualEffects::VisualEffectPlayer* VisualEffectPlayer() const override {
        return PersonnelCharacter::VisualEffectPlayer();
    }
    Engine::GameObject* Hat() const { return _hat; }
    Engine::GameObject* Clown() const { return _clown; }

  protected:
    void SetRefs() override;
    void AddStates(StateTable& table,
                   Quillon::Services::Tickable::ITickProcessorService* tickProcessorService) override;

  private:
    // Both props are null until SetRefs has run.
    Engine::GameObject* _hat = nullptr;
    Engine::GameObject* _clown = nullptr;
    // Speaking is the act played if the state is entered before any outcome has chosen one.
    EntertainmentActionType _currentAction = EntertainmentActionType::Speaking;
};

}  // namespace Gameplay::Characters
