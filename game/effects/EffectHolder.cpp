/*
 * Selects a child effect by type, shows it and returns the holder to its pool after a delay. Play
 * makes the effect current and switches the holder on; OnEnable starts the timer, and OnDisable
 * ends it and clears the current effect.
 */
#include "game/effects/EffectHolder.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/DelayedCall.h"

namespace Gameplay::Effects {

ENGINE_REGISTER_TYPE(Engine::Component, EffectHolder);

EffectHolder::~EffectHolder() {
    // The delayed call captures this, so it must not outlive the holder.
    m_Timer.Kill();
}

void EffectHolder::OnValidate() {
    m_VFXes = gameObject().GetComponentsInChildren<EffectEntity>(true);
}

void EffectHolder::Play(EffectEntity::EntityType entityType) {
    if (select(entityType)) show();
}

void EffectHolder::Play(glm::vec4 color, EffectEntity::EntityType entityType) {
    if (!select(entityType)) return;
    // Tinted before show starts the main system, so the colour is already in place when it plays.
    m_CurrentVFX->SetupColor(color);
    show();
}

EffectEntity* EffectHolder::select(EffectEntity::EntityType entityType) {
    EffectEntity* found = nullptr;
    for (EffectEntity* effect : m_VFXes)
        if (effect->VfxType() == entityType) {
            found = effect;
            break;
        }
    if (!found) {
        Engine::Log::Error("There isn't any vfx with type " + Engine::EnumName(entityType) + "!");
        // An inactive holder has no return timer running, because OnDisable killed it, so it is
        // handed back here. An active one keeps its current effect and its timer.
        if (!gameObject().ActiveSelf()) takeBack();
        return nullptr;
    }
    if (m_CurrentVFX && m_CurrentVFX != found) m_CurrentVFX->gameObject().SetActive(false);
    m_CurrentVFX = found;
    return found;
}

void EffectHolder::show() {
    gameObject().SetActive(true);
    m_CurrentVFX->Play();
}

void EffectHolder::OnEnable() {
    m_Timer.Kill();
    m_Timer = Engine::Tweens::DelayedCall(m_Duration, [this] { takeBack(); });
}

void EffectHolder::OnDisable() {
    m_Timer.Kill();
    if (!m_CurrentVFX) return;
    m_CurrentVFX->gameObject().SetActive(false);
    m_CurrentVFX = nullptr;
}

}  // namespace Gameplay::Effects
