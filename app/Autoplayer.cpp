/*
 * Waits a random moment once buttons can be tapped, then taps one of them. Update is a small timer
 * run once per frame: m_tapAt is set on one frame and spent on a later one. When the tap is due, a
 * policy other than random gets the answers on show and a fresh reading of the wallets and ceiling
 * from playState. The delay, the tie-break and the random pick all draw from m_random, so changing
 * the number or order of draws changes the rest of a seeded run.
 */
#include "app/Autoplayer.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/levels/ILevelService.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelDataConfig.h"
#include "game/outcomes/Outcome.h"
#include "game/user_interface/event_popup/OutcomeButton.h"
#include "game/user_interface/event_popup/OutcomeDisplay.h"

namespace App {

void Autoplayer::Update(double now, Engine::EventSystem& events) {
    auto buttons = events.TappableButtons();
    if (buttons.empty()) {
        m_tapAt = -1.0;
        return;
    }
    // The first frame with buttons just sets the time: at 10.0 s a draw of 0.7 makes the tap due
    // at 10.7 s. The buttons are listed anew each frame, so the tap picks from those present when
    // it is due.
    if (m_tapAt < 0.0) {
        m_tapAt = now + std::uniform_real_distribution<double>(0.4, 1.2)(m_random);
        return;
    }
    if (now + 1e-9 < m_tapAt) return;
    m_tapAt = -1.0;

    if (m_policy != AutoplayPolicy::Random) {
        // These two lists grow together, so the index ChooseAnswer returns also finds the button.
        std::vector<Engine::Button*> answerButtons;
        std::vector<AnswerOption> answers;
        for (Engine::Button* button : buttons) {
            auto* answer = button->gameObject().GetComponent<Gameplay::UserInterface::OutcomeButton>();
            const auto* display = answer ? answer->Display() : nullptr;
            if (!display || !display->Outcome()) continue;
            answerButtons.push_back(button);
            answers.push_back({display->Price(), display->CanGoNegative(),
                               Gameplay::Outcomes::AnswerBranches(*display->Outcome())});
        }
        if (!answers.empty()) {
            if (auto chosen = ChooseAnswer(m_policy, answers, playState(), m_random)) {
                events.TapObject(answerButtons[*chosen]->gameObject());
                return;
            }
        }
    }
    // Also reached when a policy finds no answer it can take. The early return on an empty list
    // keeps size() - 1 from wrapping round.
    std::uniform_int_distribution<std::size_t> pick(0, buttons.size() - 1);
    events.TapObject(buttons[pick(m_random)]->gameObject());
}

PlayState Autoplayer::playState() const {
    PlayState state;
    auto* entry = m_scene.FindObjectOfType<Quillon::Infrastructure::EntryPoint>(true);
    const auto* locator = entry ? entry->Locator() : nullptr;
    // Whatever cannot be found stays 0; for maxHappiness that turns the cap off in the scoring.
    if (!locator) return state;
    using Quillon::Services::Collectables::eResource;
    if (auto* collectables = locator->GetSingle<Quillon::Services::Collectables::ICollectableService>()) {
        if (auto* budget = collectables->GetWallet(eResource::EventBudget)) state.budget = budget->Amount();
        if (auto* happiness = collectables->GetWallet(eResource::Happiness))
            state.happiness = happiness->Amount();
    }
    auto* levels = locator->GetSingle<Quillon::Services::Levels::ILevelService>();
    auto* data = locator->GetSingle<Quillon::Services::StaticData::IGameStaticDataService>();
    if (levels && data && data->GamePlay() && data->GamePlay()->LevelDataConfig()) {
        if (auto* level = data->GamePlay()->LevelDataConfig()->GetData(levels->CurrentLevel()))
            state.maxHappiness = level->OccasionData().HappinessConfiguration().MaxHappinessLevel;
    }
    return state;
}

}  // namespace App
