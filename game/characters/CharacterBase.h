#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/ICharacter.h"
#include "game/characters/ITargetProvider.h"
#include "game/characters/reactions/ReactionType.h"
#include "game/characters/states/StateMachine.h"

namespace Engine {
class MeshRenderer;
class NavMeshAgent;
class Sprite;
class Texture;
}  // namespace Engine
namespace Quillon::Services::Tickable {
class ITickProcessorService;
}
namespace Gameplay::Characters::Control {
class ICharacterRecycler;
}
namespace Gameplay::Characters::Reactions {
class ReactionConfig;
class ReactionEffect;
}  // namespace Gameplay::Characters::Reactions

namespace Gameplay::Characters {

class CharacterAnimator;
class IDestinationNotifier;

// A person in the venue: a navigation agent on its own object walks it, its body "Visual" pulses while it
// is shown, an emoji can pop up above its head, and a behaviour state machine decides what it does.
// Start-up calls Init and then CreateStateMachine once; from then on the character changes behaviour only
// through SetState and MoveToDestination. Only the default MovingState's arrival is heard: it runs the
// callback given to MoveToDestination (kept for later arrivals until another walk replaces it), after
// the character has frozen. Show and Hide switch the character's object; hiding also leaves its state and
// switches its agent off.
class CharacterBase : public Engine::Component, public ITargetProvider, public ICharacter {
  public:
    using StateTable = States::StateMachine::StateTable;

    CharacterBase();
    ~CharacterBase() override;

    CharacterBase& Init(const Reactions::ReactionConfig* reactionConfig,
                        Control::ICharacterRecycler* characterRecycler, int agentPriority);
    void CreateStateMachine(Quillon::Services::Tickable::ITickProcessorService* tickProcessorService);

    virtual void Show();
    virtual void Hide();

    template <class TState>
    void MoveToDestination(const glm::vec3& destination, std::function<void()> onCompleted) {
        _onCompleted = std::move(onCompleted);
        m_targetPosition = destination;
        SetState<TState>();
    }
    template <class TState>
    void SetState() {
        if (m_stateMachine) m_stateMachine->Enter<TState>();
    }
    // Walks to `target` and, on arrival, goes back to the holder (hidden; a guest back in the pool).
    void LeaveWedding(const glm::vec3& target);
    void ReturnToPool();
    void PlayReaction(Reactions::ReactionType reactionType);
    // The main texture of the body's own material.
    void SetTexture(Engine::Texture* texture);
    // The class of the active state, or null.
    const std::type_info* CurrentStateType() const;

    glm::vec3 TargetPosition() const override { return m_targetPosition; }
    Engine::NavMeshAgent* Agent() const override { return m_agent; }
    ICharacterAnimator* Animator() const override;
    States::StateMachine* StateMachine() const override { return m_stateMachine.get(); }
    VisualEffects::VisualEffectPlayer* VisualEffectPlayer() const override { return m_visualEffectPlayer; }

    Engine::Transform* Visual() const { return visual; }
    Engine::MeshRenderer* VisualRenderer() const { return visualRenderer; }
    Reactions::ReactionEffect* ReactionEffect() const { return reactionEffect; }

    void OnValidate() override { SetRefs(); }
    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual void SetRefs();
    virtual void AddStates(StateTable& table,
                           Quillon::Services::Tickable::ITickProcessorService* tickProcessorService);

    // Makes a state owned by this character and files it under its own class.
    template <class TState, class... Args>
    TState& AddState(StateTable& table, Args&&... args) {
        auto state = std::make_unique<TState>(std::forward<Args>(args)...);
        TState& made = *state;
        table[typeid(TState)] = state.get();
        m_ownedStates.push_back(std::move(state));
        return made;
    }

    const Engine::Sprite* GetReactionEmoji(Reactions::ReactionType type) const;

  private:
    void OnMovedToDestenation();

    Engine::Transform* visual = nullptr;
    Reactions::ReactionEffect* reactionEffect = nullptr;
    Engine::MeshRenderer* visualRenderer = nullptr;
    Engine::NavMeshAgent* m_agent = nullptr;
    VisualEffects::VisualEffectPlayer* m_visualEffectPlayer = nullptr;

    std::function<void()> _onCompleted;
    const Reactions::ReactionConfig* _reactionConfig = nullptr;
    IDestinationNotifier* _destinationNotifier = nullptr;
    Control::ICharacterRecycler* _characterRecycler = nullptr;
    std::unique_ptr<States::StateMachine> m_stateMachine;
    std::unique_ptr<CharacterAnimator> m_animator;
    std::vector<std::unique_ptr<States::State>> m_ownedStates;
    glm::vec3 m_targetPosition{0.0f};
    bool m_listening = false;
};

}  // namespace Gameplay::Characters
