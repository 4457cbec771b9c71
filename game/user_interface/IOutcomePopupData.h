#pragma once

#include <glm/vec4.hpp>

namespace Engine {
class Sprite;
}
namespace Gameplay {
class TextOutput;
}

namespace Gameplay::UserInterface {

// One look of the outcome summary popup.
class IOutcomePopupData {
  public:
    virtual ~IOutcomePopupData() = default;

    virtual glm::vec4 ButtonOutlineColor() const = 0;
    virtual Engine::Sprite* PopupBackground() const = 0;
    virtual Engine::Sprite* Ribbon() const = 0;
    virtual glm::vec4 TitleOutlineColor() const = 0;
    // One of the look's stock button captions, drawn uniformly.
    virtual const TextOutput& GetRandonmText() const = 0;
};

}  // namespace Gameplay::UserInterface
