/*
 * Builds the scene's levels once, then turns the saved number into a table entry and the entry
 * into a level to show. The constructor creates the levels and picks up the level table and event
 * pool from the static data. CanShowEveryLevel checks both against the levels built, stopping at
 * the first problem it logs. ShowLevel records the level it switches on, and ResetLevel later
 * switches that same one off.
 */
#include "framework/services/levels/LevelService.h"

#include <algorithm>
#include <string>

#include "engine/content/Resources.h"

#include "engine/core/Log.h"
#include "framework/services/IServiceLocator.h"
#include "framework/services/levels/ILevelProvider.h"
#include "framework/services/levels/LevelBase.h"
#include "framework/services/levels/LevelComponentBase.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelDataConfig.h"
#include "game/occasions/OccasionData.h"

namespace Quillon::Services::Levels {

LevelService::LevelService(LevelSaver saver, const ILevelProvider& levelProvider,
                           const IServiceLocator& serviceLocator)
    : m_Saver(std::move(saver)) {
    // Slots start out null and keep the provider's order. A null component leaves its slot null,
    // which is why later walks over the levels test each pointer first.
    m_Levels.resize(static_cast<std::size_t>(levelProvider.Amount()));
    const auto& components = levelProvider.Levels();
    for (std::size_t i = 0; i < m_Levels.size() && i < components.size(); ++i)
        if (components[i]) m_Levels[i] = components[i]->CreateLevel(serviceLocator);

    // Where the table is named, for the line that reports it missing.
    m_LevelTableField = "GameStaticDataService: GamePlay";
    // Without static data or its gameplay part, both the table and the pool stay null. The default
    // field text set above then names the place in the log line.
    if (auto* staticData = serviceLocator.GetSingle<StaticData::IGameStaticDataService>())
        if (auto* gameplay = staticData->GamePlay()) {
            m_LevelDataConfig = gameplay->LevelDataConfig();
            const std::string file = Engine::Resources::Assets().FileOf(gameplay->Id());
            // The object's id stands in when no file is known for it.
            m_LevelTableField = (file.empty() ? gameplay->Id() : file) + ": LevelDataConfig";
            m_EventPool = gameplay->EventPool();
            m_EventPoolField = (file.empty() ? gameplay->Id() : file) + ": EventPool";
        }
}

// Defined here because the header only forward-declares LevelBase, and destroying the owned levels
// needs the complete type.
LevelService::~LevelService() = default;

// The pointer is kept, so ActiveLevelEntity still answers the level after it is hidden. Before the
// first level is shown this does nothing.
void LevelService::ResetLevel() {
    if (m_CurrentLevel) m_CurrentLevel->SetActive(false);
}

bool LevelService::CanShowEveryLevel() const {
    if (!m_LevelDataConfig) {
        Engine::Log::Error(m_LevelTableField + ": names no level table: no level can start");
        return false;
    }
    const std::string file = Engine::Resources::Assets().FileOf(m_LevelDataConfig->Id());
    const std::string where = (file.empty() ? m_LevelDataConfig->Id() : file) + ": ";
    const auto& entries = m_LevelDataConfig->Entries();
    if (entries.empty()) {
        Engine::Log::Error(where + "levelData: is empty: no level can start");
        return false;
    }
    // Index i belongs to level i + 1, so a fault in levelData[2] is reported as level 3.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string field = "levelData[" + std::to_string(i) + "]";
        const ::Gameplay::Levels::LevelData* entry = entries[i];
        if (!entry) {
            Engine::Log::Error(where + field + ": names no level data: level " + std::to_string(i + 1) +
                               " can never start");
            return false;
        }
        // Matches by occasion type just as ShowLevel does, so an entry passing here finds a level
        // there.
        const bool played = std::any_of(m_Levels.begin(), m_Levels.end(), [entry](const auto& level) {
            return level && level->OccasionType() == entry->OccasionType();
        });
        if (!played) {
            Engine::Log::Error(where + field + ": OccasionType " +
                               ::Gameplay::Levels::ToString(entry->OccasionType()) + " (" + entry->Id() +
                               ") is played by no level of the scene: level " + std::to_string(i + 1) +
                               " can never start");
            return false;
        }
        // A level of no events would complete at once and still pay: it cannot be played.
        if (const int amount = entry->OccasionData().EventAmount(); amount <= 0) {
            Engine::Log::Error(where + field + ".OccasionData.EventAmount: is " + std::to_string(amount) +
                               " (" + entry->Id() + "): level " + std::to_string(i + 1) +
                               " would have no event to play");
            return false;
        }
    }
    // Reached only with a usable table, so m_EventPoolField has been filled by then: the
    // constructor sets it together with the table.
    return HasAnEventToPlay();
}

bool LevelService::HasAnEventToPlay() const {
    if (!m_EventPool) {
        Engine::Log::Error(m_EventPoolField + ": names no event pool: no level can play an event");
        return false;
    }
    const auto& events = m_EventPool->EventProvider().Events();
    // Null events are skipped, and an empty list counts as having no answer. One event with
    // outcomes is enough.
    const bool answered = std::any_of(events.begin(), events.end(),
                                      [](const auto* event) { return event && event->HasOutcomes(); });
    if (!answered) {
        const std::string file = Engine::Resources::Assets().FileOf(m_EventPool->Id());
        Engine::Log::Error((file.empty() ? m_EventPool->Id() : file) +
                           ": nodeToEventConverter.events: holds no event with an answer: no level can "
                           "play an event");
        return false;
    }
    return true;
}

LevelBase* LevelService::ShowLevel(::Gameplay::Occasions::OccasionData& occasionData) {
    const int level = m_Saver.CurrentLevel();
    // A missing table and a number without data end the same way: one log line, null, and the
    // caller's occasionData left as it was.
    const ::Gameplay::Levels::LevelData* data =
        m_LevelDataConfig ? m_LevelDataConfig->GetData(level) : nullptr;
    if (!data) {
        Engine::Log::Error("There is no level data for level " + std::to_string(level));
        return nullptr;
    }
    // Filled before the search for a level, so the caller's data has already changed even when no
    // level matches and null is returned.
    occasionData = data->OccasionData();

    // The first match in the provider's order wins; a later level of the same occasion type is
    // never reached. The level shown before is not switched off here, that is left to ResetLevel.
    for (auto& candidate : m_Levels) {
        if (!candidate || candidate->OccasionType() != data->OccasionType()) continue;
        m_CurrentLevel = candidate.get();
        m_CurrentLevel->SetActive(true);
        return m_CurrentLevel;
    }
    // m_CurrentLevel is untouched on this path, so the level shown last remains the active one.
    Engine::Log::Error("There is no level with occasionType of " +
                       ::Gameplay::Levels::ToString(data->OccasionType()));
    return nullptr;
}

}  // namespace Quillon::Services::Levels
