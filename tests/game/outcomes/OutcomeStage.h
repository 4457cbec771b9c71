#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../characters/CharacterScene.h"
#include "engine/render/Material.h"
#include "framework/services/ServiceLocator.h"
#include "game/characters/control/TargetPointType.h"

namespace Engine {
class Asset;
}
namespace Gameplay::Actors {
class Actor;
}
namespace Gameplay::Levels {
class PointProvider;
}
namespace Gameplay::Outcomes {
class Outcome;
}

namespace Testing {

class StageLevel;
class StageLevelService;

// The character scene as a playing level that outcomes reach through the service locator: a point of
// every target type (those named in `missing` left out), the level's actors, and an occasion without
// summaries. Run executes an outcome as the event popup does; its final action shows as `finished`
// (the time of the reaction that the final action raises) and the level goes on, as it would, at its
// completion. ResetLevel does what the level's reset does to a scene in play.
class OutcomeStage : public CharacterScene {
  protected:
    using Point = Gameplay::Characters::Control::TargetPointType;

    OutcomeStage();
    ~OutcomeStage() override;

    // Builds and starts the stage; `actors` are made by the test on `actorsRoot` before Start.
    void Stage(const std::vector<Named>& named, int guests, const std::vector<Point>& missing = {});
    Engine::GameObject& ActorsRoot();
    void AddActor(Gameplay::Actors::Actor& actor);

    // An outcome of kind T with authored fields in JSON, prepared with the stage's locator.
    template <class T>
    T& Make(const std::string& json) {
        auto outcome = std::make_unique<T>();
        T& made = *outcome;
        prepare(made, json);
        m_outcomes.push_back(std::move(outcome));
        return made;
    }

    void Run(Gameplay::Outcomes::Outcome& outcome);
    // Seconds from the last Run to its final action, once it has come.
    std::optional<double> finished;
    int finishes = 0;

    void ResetLevel();

    glm::vec3 PointAt(Point type) const;
    static float FlatDistance(glm::vec3 a, glm::vec3 b);
    Gameplay::Characters::SpecificCharacter* Character(Gameplay::Characters::CharacterType type) const;
    bool Present(Gameplay::Characters::CharacterType type) const;
    std::string StateOf(const Gameplay::Characters::CharacterBase& character) const;

    Quillon::Services::ServiceLocator locator;
    std::map<std::string, Engine::Asset*> assets;

  private:
    void prepare(Gameplay::Outcomes::Outcome& outcome, const std::string& json);

    std::unique_ptr<StageLevel> m_level;
    std::unique_ptr<StageLevelService> m_levelService;
    std::vector<std::unique_ptr<Gameplay::Outcomes::Outcome>> m_outcomes;
    std::vector<Gameplay::Actors::Actor*> m_actors;
    Gameplay::Levels::PointProvider* m_points = nullptr;
    Engine::GameObject* m_actorsRoot = nullptr;
    Engine::Material m_bodyMaterial;
    double m_runStarted = 0.0;
    std::uint64_t m_reactionToken = 0;
};

}  // namespace Testing
