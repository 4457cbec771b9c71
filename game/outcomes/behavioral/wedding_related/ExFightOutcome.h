#pragma once

#include <glm/vec3.hpp>

#include "game/outcomes/behavioral/wedding_related/ExFightOutcomeType.h"
#include "game/outcomes/behavioral/wedding_related/OutcomeWithStates.h"

namespace Gameplay::Characters {
class SpecificCharacter;
}
namespace Gameplay::Characters::Control {
class CharacterAllocator;
}

namespace Gameplay::Outcomes::Behavioral::WeddingRelated {

// The bride's ex-girlfriend leaves, in one of three ways: alone (she shows the Bad emoji and walks out;
// the outcome goes on 5 s after it began), with security (security comes in to her, waits 1 s, then walks
// to the door while she leaves; the outcome goes on when security reaches the door), or after a fight
// with the bride (the bride fights for 5 s and then stands frozen while the ex leaves; the outcome goes on
// 10 s after it began). The states are built once, but before every run each is given the ex, the bride's
// allocator and the points of the level playing now, so a later level never works on an earlier one's
// characters. An ex who is not present (logged) leaves nobody to send away: the outcome goes on after the
// state's own time.
class ExFightOutcome final : public OutcomeWithStates<ExFightOutcomeType> {
  public:
    void Fields(Engine::FieldVisitor& f) override;

    class LeaveState : public OutcomeState<ExFightOutcomeType> {
      public:
        static constexpr float CompletionDelay = 5.0f;

        using OutcomeState::OutcomeState;
        void Refresh(Characters::SpecificCharacter* ex, const glm::vec3& leavingPosition,
                     const glm::vec3& doorPosition,
                     Characters::Control::CharacterAllocator* characterAllocator);
        void Implement(std::function<void()> finalAction) override;

      protected:
        virtual void ForceExToLeave();

        Characters::SpecificCharacter* _ex = nullptr;
        glm::vec3 _leavingPosition{0.0f};
        glm::vec3 _doorPosition{0.0f};
        Characters::Control::CharacterAllocator* _characterAllocator = nullptr;
    };

    class LeaveStateWithSecurity final : public LeaveState {
      public:
        static constexpr float WaitNearEx = 1.0f;

        using LeaveState::LeaveState;
        void Implement(std::function<void()> finalAction) override;

      protected:
        void ForceExToLeave() override;

      private:
        std::function<void()> _finalAction;
        Characters::SpecificCharacter* _security = nullptr;
    };

    class FightWithBrideAndLeave final : public LeaveState {
      public:
        static constexpr float FightingTime = 5.0f;

        using LeaveState::LeaveState;
        void Implement(std::function<void()> finalAction) override;

      protected:
        void ForceExToLeave() override;

      private:
        std::function<void()> _finalAction;
        Characters::SpecificCharacter* _bride = nullptr;
    };

  protected:
    std::vector<std::unique_ptr<OutcomeState<ExFightOutcomeType>>> GetStates() override;
    void PrepareRun() override;
};

}  // namespace Gameplay::Outcomes::Behavioral::WeddingRelated
