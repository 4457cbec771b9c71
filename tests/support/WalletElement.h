#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "framework/services/collectables/eResource.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Quillon::Services::Collectables {
class CollectableSender;
class CollectableVisualPart;
class CollectableWalletComponentProvider;
}  // namespace Quillon::Services::Collectables

namespace Testing {

// A wallet's HUD element as the scene authors it, under `parent`: the element with its provider, the
// amount text "Amount", the landing icon "Icon" placed at `iconPosition` (world units) and a sender with
// `icons` inactive flying icons (none: no sender at all). Its references are wired when the scene starts.
struct WalletElement {
    WalletElement(Engine::GameObject& parent, Quillon::Services::Collectables::eResource type, int icons,
                  glm::vec2 iconPosition = {300.0f, 500.0f});

    Engine::GameObject* object = nullptr;
    Quillon::Services::Collectables::CollectableWalletComponentProvider* provider = nullptr;
    Engine::Text* amount = nullptr;
    Engine::RectTransform* icon = nullptr;
    Quillon::Services::Collectables::CollectableSender* sender = nullptr;
    std::vector<Quillon::Services::Collectables::CollectableVisualPart*> parts;
};

// A point on the screen that icons fly from.
Engine::RectTransform& FlightStart(Engine::GameObject& parent, glm::vec2 position,
                                   const std::string& name = "Start");

}  // namespace Testing
