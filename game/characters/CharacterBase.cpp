/*
 * Wires a character to its parts and carries its walks from order to arrival. SetRefs finds the
 * parts, Init builds the animator on the found body, and CreateStateMachine builds the states and
 * keeps the moving state as arrival notifier. While the character is enabled, that notifier calls
 * OnMovedToDestenation, which runs the callback stored by MoveToDestination. The parts are
 * optional: the methods test for null and skip what is not there.
 */
#include "game/characters/CharacterBase.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/characters/CharacterAnimator.h"
#include "game/characters/control/ICharacterRecycler.h"
#include "game/characters/reactions/ReactionConfig.h"
#include "game/characters/reactions/ReactionEffect.h"
#include "game/characters/states/FightState.h"
#include "game/characters/states/FreezeState.h"
#include "game/characters/states/IdleState.h"
#include "game/characters/states/MovingState.h"
#include "game/characters/states/RoamingState.h"
#include "game/characters/visual_effects/VisualEffectPlayer.h"

namespace Gameplay::Characters {

using Quillon::Extensions::FindingChildExtension;

// Defined here because the header only declares CharacterAnimator, and unique_ptr needs the full
// class to delete it.
CharacterBase::CharacterBase() = default;
CharacterBase::~CharacterBase() = default;

void CharacterBase::SetRefs() {
    visual = FindingChildExtension::FindDeepChild(transform(), "Visual");
    reactionEffect = gameObject().GetComponentInChildren<Reactions::ReactionEffect>(true);
    visualRenderer = FindingChildExtension::FindDeepChild<Engine::MeshRenderer>(transform(), "Minion");
    m_agent = gameObject().GetComponent<Engine::NavMeshAgent>();
    m_visualEffectPlayer = gameObject().GetComponentInChildren<VisualEffects::VisualEffectPlayer>(true);
}

// SetRefs must have run before this: the animator keeps the `visual` pointer it is given here, and
// the priority goes to the agent found there.
CharacterBase& CharacterBase::Init(const Reactions::ReactionConfig* reactionConfig,
                                   Control::ICharacterRecycler* characterRecycler, int agentPriority) {
    if (m_agent) m_agent->avoidancePriority = agentPriority;
    _reactionConfig = reactionConfig;
    _characterRecycler = characterRecycler;
    m_animator = std::make_unique<CharacterAnimator>(visual);
    return *this;
}

void CharacterBase::CreateStateMachine(
    Quillon::Services::Tickable::ITickProcessorService* tickProcessorService) {
    // An enabled character is subscribed to the old moving state, so it unsubscribes before that
    // state is destroyed and subscribes to the new one at the end. Both calls are virtual, so
    // subclass overrides run as well.
    const bool listening = m_listening;
    if (listening) OnDisable();
    m_stateMachine = std::make_unique<States::StateMachine>();
    auto table = std::make_shared<StateTable>();
    // The old machine is already gone here; its table holds plain pointers to these states, so
    // they are freed after it.
    m_ownedStates.clear();
    auto moving = std::make_unique<MovingState>(*this, tickProcessorService, *this);
    _destinationNotifier = moving.get();
    AddState<FreezeState>(*table, *this);
    AddState<IdleState>(*table, *this);
    AddState<RoamingState>(*table, *this, tickProcessorService);
    (*table)[typeid(MovingState)] = moving.get();
    m_ownedStates.push_back(std::move(moving));
    AddState<FightState>(*table, *this);
    m_stateMachine->Setup(table);
    // Subclasses get the very table given to Setup, not a copy. A state filed under a class
    // already in it replaces that entry, while the earlier state stays owned until the next
    // rebuild.
    AddStates(*table, tickProcessorService);
    if (listening) OnEnable();
}

void CharacterBase::AddStates(StateTable&, Quillon::Services::Tickable::ITickProcessorService*) {}

void CharacterBase::OnEnable() {
    if (m_animator) m_animator->PlayIdle();
    // Null until CreateStateMachine has run. The flag below is set all the same, which is how
    // CreateStateMachine knows to subscribe an already enabled character.
    if (_destinationNotifier)
        _destinationNotifier->OnMovedToDestenation().Add(*this, &CharacterBase::OnMovedToDestenation);
    m_listening = true;
}

void CharacterBase::OnDisable() {
    if (m_animator) m_animator->Stop();
    if (_destinationNotifier)
        _destinationNotifier->OnMovedToDestenation().Remove(*this, &CharacterBase::OnMovedToDestenation);
    m_listening = false;
}

void CharacterBase::OnMovedToDestenation() {
    if (!_onCompleted) return;
    // A copy: the callback may start another walk, which replaces the kept one.
    const std::function<void()> onCompleted = _onCompleted;
    onCompleted();
}

ICharacterAnimator* CharacterBase::Animator() const {
    return m_animator.get();
}

void CharacterBase::Show() {
    // The object is activated first because the effect player sits on it or below it.
    gameObject().SetActive(true);
    if (m_visualEffectPlayer) m_visualEffectPlayer->Play(VisualEffects::VisualEffectType::Appearing);
}

void CharacterBase::Hide() {
    // The state is left first, so its exit code runs before the agent and the object are switched
    // off here. Show does not switch the agent on again.
    if (m_stateMachine) m_stateMachine->Exit();
    if (m_agent) m_agent->SetEnabled(false);
    gameObject().SetActive(false);
}

void CharacterBase::LeaveWedding(const glm::vec3& target) {
    // The lambda is stored in this same character, so the captured `this` lives as long as the
    // callback is kept.
    MoveToDestination<MovingState>(target, [this] { ReturnToPool(); });
}

void CharacterBase::ReturnToPool() {
    if (_characterRecycler) _characterRecycler->ReturnCharcter(this);
}

const Engine::Sprite* CharacterBase::GetReactionEmoji(Reactions::ReactionType type) const {
    return _reactionConfig ? _reactionConfig->GetEmoji(type) : nullptr;
}

void CharacterBase::PlayReaction(Reactions::ReactionType reactionType) {
    const Engine::Sprite* emoji = GetReactionEmoji(reactionType);
    // Without a reaction config the emoji is null, and Play is still called with it.
    if (reactionEffect) reactionEffect->Play(emoji);
}

void CharacterBase::SetTexture(Engine::Texture* texture) {
    if (!visualRenderer) return;
    if (Engine::Material* material = visualRenderer->material()) material->SetMainTexture(texture);
}

const std::type_info* CharacterBase::CurrentStateType() const {
    return m_stateMachine ? m_stateMachine->CurrentSteteType() : nullptr;
}

}  // namespace Gameplay::Characters
