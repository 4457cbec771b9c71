/*
 * Shows or hides a level layout by switching the scene object that carries the component.
 */
#include "framework/services/levels/LevelComponentBase.h"

#include "engine/scene/GameObject.h"
#include "framework/services/levels/LevelBase.h"

namespace Quillon::Services::Levels {

void LevelComponentBase::SetActive(bool value) {
    gameObject().SetActive(value);
}

}  // namespace Quillon::Services::Levels
