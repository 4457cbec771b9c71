/*
 * Deals out roaming points from two shared lists: the level's full set, and the bag of those not
 * yet drawn in this cycle.
 */
#include "game/characters/CharacterMovementPointProvider.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace Gameplay::Characters {

namespace {
// A fresh process has no level, so no points: a test must not walk to the previous test's transforms.
void forgetPoints() {
    CharacterMovementPointProvider::SetupPoints({});
}
}  // namespace

ENGINE_REGISTER_GLOBAL_RESET(&forgetPoints);

void CharacterMovementPointProvider::SetupPoints(const std::vector<Engine::Transform*>& movementPoints) {
    _movementPoints = movementPoints;
    // Emptying the bag drops the former level's transforms and makes the next draw refill from the
    // new set.
    _availableMovementPoints.clear();
}

glm::vec3 CharacterMovementPointProvider::GetRandomMovementPoint() {
    // With three points, draws one to three empty the bag and the fourth refills it, so the point
    // drawn third can come up again at once.
    if (_availableMovementPoints.empty()) _availableMovementPoints = _movementPoints;
    if (_availableMovementPoints.empty()) return glm::vec3(0.0f);
    const int index = Engine::Random::Range(0, static_cast<int>(_availableMovementPoints.size()));
    Engine::Transform* point = _availableMovementPoints[static_cast<std::size_t>(index)];
    _availableMovementPoints.erase(_availableMovementPoints.begin() + index);
    return point ? point->Position() : glm::vec3(0.0f);
}

bool CharacterMovementPointProvider::TryGetRandomMovementPoint(glm::vec3& point) {
    // Tests the full set, not the bag: an empty bag only means that a cycle has ended.
    if (_movementPoints.empty()) {
        Engine::Log::Error("There are no roaming points to walk to");
        return false;
    }
    point = GetRandomMovementPoint();
    return true;
}

}  // namespace Gameplay::Characters
