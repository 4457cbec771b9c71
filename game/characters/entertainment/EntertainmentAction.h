#pragma once

#include <optional>

#include "game/characters/EntertainmentActionType.h"
#include "game/characters/visual_effects/VisualEffectType.h"

namespace Gameplay::Characters {

class IEntertainmentGuy;

// One act of the entertainer. Playing lights the act's effect (if it has one) and then starts the act's
// endless motion of the entertainer's body; ending the act puts the effect out, stops the motion and puts
// the body back at its local origin.
class EntertainmentAction {
  public:
    explicit EntertainmentAction(IEntertainmentGuy& entertainmentGuy) : _entertainmentGuy(entertainmentGuy) {}
    virtual ~EntertainmentAction() = default;

    virtual EntertainmentActionType ActionType() const = 0;
    virtual void Play();
    virtual void Exit();

  protected:
    virtual std::optional<VisualEffects::VisualEffectType> _targetEffectType() const { return std::nullopt; }

    IEntertainmentGuy& _entertainmentGuy;
};

// Talking to the crowd: a speaking bubble and a light, endless shake.
class IdleEntertainmentAction final : public EntertainmentAction {
  public:
    using EntertainmentAction::EntertainmentAction;
    EntertainmentActionType ActionType() const override { return EntertainmentActionType::Speaking; }
    void Play() override;

  protected:
    std::optional<VisualEffects::VisualEffectType> _targetEffectType() const override {
        return VisualEffects::VisualEffectType::SpeakingBubble;
    }
};

// Jumping about: high, endless hops, no effect.
class AcrobatEntertainmentAction final : public EntertainmentAction {
  public:
    using EntertainmentAction::EntertainmentAction;
    EntertainmentActionType ActionType() const override { return EntertainmentActionType::Acrobat; }
    void Play() override;
};

// Fire-breathing: fireworks and small, endless hops.
class FireshowEntertainmentAction final : public EntertainmentAction {
  public:
    using EntertainmentAction::EntertainmentAction;
    EntertainmentActionType ActionType() const override { return EntertainmentActionType::Fireshow; }
    void Play() override;

  protected:
    std::optional<VisualEffects::VisualEffectType> _targetEffectType() const override {
        return VisualEffects::VisualEffectType::Firework;
    }
};

// A magic trick: the focus effect and no motion.
class FocusEntertainmentAction final : public EntertainmentAction {
  public:
    using EntertainmentAction::EntertainmentAction;
    EntertainmentActionType ActionType() const override { return EntertainmentActionType::Magician; }

  protected:
    std::optional<VisualEffects::VisualEffectType> _targetEffectType() const override {
        return VisualEffects::VisualEffectType::Focus;
    }
};

}  // namespace Gameplay::Characters
