/*
 * Looks up a text colour in the threshold table and falls back to opaque white when no row is
 * found for the change.
 */
#include "game/user_interface/ResourceColorDataProvider.h"

#include "engine/content/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Engine::Asset, Gameplay::UserInterface::ResourceColorDataProvider);

namespace Gameplay::UserInterface {

glm::vec4 ResourceColorDataProvider::GetColor(float threshold) const {
    const ColorData* found = GetData(threshold);
    return found ? found->Color() : glm::vec4{1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace Gameplay::UserInterface
