/*
 * Brings the scene's shared objects to life in a fixed order while it is built: event outcomes,
 * then the character holder, then the actors. If the locator yields no static data, the events are
 * skipped and the holder gets a null reaction config. Reset later walks the same actor list that
 * was copied from the provider here.
 */
#include "framework/services/gameplay_objects/GameplayService.h"

#include <memory>

#include "framework/services/IServiceLocator.h"
#include "framework/services/gameplay_objects/GameplayObjectProvider.h"
#include "framework/services/static_data/GameplayDataConfig.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "game/actors/Actor.h"
#include "game/characters/control/CharacterHolder.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"

namespace Quillon::Services::Gameplay {

GameplayService::GameplayService(const GameplayObjectProvider& provider,
                                 const IServiceLocator& serviceLocator) {
    StaticData::GameplayDataConfig* gameplay = nullptr;
    if (auto* staticData = serviceLocator.GetSingle<StaticData::IGameStaticDataService>())
        gameplay = staticData->GamePlay();

    if (gameplay && gameplay->EventPool())
        for (::Gameplay::Events::Event* event : gameplay->EventPool()->EventProvider().Events())
            if (event) event->InitOutcomes(serviceLocator);

    m_CharacterHolder = provider.CharacterHolder();
    if (m_CharacterHolder) {
        auto* tickProcessor = serviceLocator.GetSingle<Tickable::ITickProcessorService>();
        m_CharacterHolder->Init(gameplay ? gameplay->ReactionConfig() : nullptr, tickProcessor);
    }

    _actors = provider.Actors();
    auto table = std::make_shared<Utilities::EntityProvider<::Gameplay::Actors::Actor>::Map>();
    for (::Gameplay::Actors::Actor* actor : _actors) {
        // Null entries are skipped but stay in _actors, which is why Reset checks for them again.
        if (!actor) continue;
        (*table)[typeid(*actor)] = actor;
        actor->Init(serviceLocator);
    }
    // Handed over only after the loop, so an actor's Init can't yet find other actors through
    // ActorProvider().
    m_ActorProvider = Utilities::EntityProvider<::Gameplay::Actors::Actor>(std::move(table));
}

void GameplayService::Reset() {
    for (::Gameplay::Actors::Actor* actor : _actors)
        if (actor) actor->OnReset();
}

}  // namespace Quillon::Services::Gameplay
