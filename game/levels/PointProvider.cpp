/*
 * Gathers a layout's target points and roaming transforms during validation, then answers lookups
 * by type from those stored lists. Lookups see only what the last OnValidate collected.
 */
#include "game/levels/PointProvider.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/extensions/FindingChildExtension.h"
#include "game/characters/control/TargetPoint.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::Levels::PointProvider);

namespace Gameplay::Levels {

using Characters::Control::TargetPoint;
using Characters::Control::TargetPointType;

namespace {

void collectActive(const Engine::GameObject& holder, std::vector<Engine::Transform*>& out) {
    for (const auto& child : holder.Children()) {
        // Skipping an inactive child also skips its whole subtree, so an active grandchild below
        // it is not collected.
        if (!child->ActiveSelf()) continue;
        out.push_back(&child->transform());
        collectActive(*child, out);
    }
}

}  // namespace

TargetPoint* PointProvider::GetPoint(TargetPointType type) const {
    // With several points of one type the first in the list wins; null entries are passed over.
    for (TargetPoint* point : points)
        if (point && point->TargetPointType() == type) return point;
    Engine::Log::Error("There is no point of type " + ToString(type));
    return nullptr;
}

const std::vector<TargetPoint*>& PointProvider::GetPoints(TargetPointType type) {
    // The result lives in a member that each call refills, so a reference kept from an earlier
    // call changes with the next one.
    _targetPoints.clear();
    for (TargetPoint* point : points)
        if (point && point->TargetPointType() == type) _targetPoints.push_back(point);
    return _targetPoints;
}

void PointProvider::OnValidate() {
    points = gameObject().GetComponentsInChildren<TargetPoint>(true);
    characterMovementPoints.clear();
    Engine::Transform* holder = Quillon::Extensions::FindingChildExtension::FindDeepChild(
        &gameObject().transform(), "CharacterMovementPoints");
    if (holder && holder->gameObject().ActiveSelf())
        collectActive(holder->gameObject(), characterMovementPoints);
}

}  // namespace Gameplay::Levels
