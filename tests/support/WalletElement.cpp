/*
 * Builds wallet HUD objects in code for tests that would otherwise need an authored scene. The
 * constructor creates the element, its amount text and its icon, then an optional sender with
 * flying icons, and keeps raw pointers to them. The objects are children of the given parent, so
 * those pointers are good only while that hierarchy exists.
 */
#include "support/WalletElement.h"

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/collectables/CollectableSender.h"
#include "framework/services/collectables/CollectableVisualPart.h"
#include "framework/services/collectables/CollectableWalletComponentProvider.h"
#include "support/AuthoredFields.h"

namespace Testing {

using namespace Quillon::Services::Collectables;

WalletElement::WalletElement(Engine::GameObject& parent, eResource type, int icons, glm::vec2 iconPosition) {
    object = &parent.CreateChild(ToString(type));
    Engine::RectTransform::Require(*object).SetAnchoredPosition({0.0f, 0.0f});
    provider = &object->AddComponent<CollectableWalletComponentProvider>();
    // The type goes in through the authored field, as JSON holding the same name the object
    // carries.
    ReadAuthored(*provider, "{\"CollectableType\": \"" + ToString(type) + "\"}");

    Engine::GameObject& amountObject = object->CreateChild("Amount");
    amount = &amountObject.AddComponent<Engine::Text>();
    Engine::RectTransform::Require(amountObject).SetAnchoredPosition({40.0f, 0.0f});

    Engine::GameObject& iconObject = object->CreateChild("Icon");
    icon = &Engine::RectTransform::Require(iconObject);
    iconObject.AddComponent<Engine::Image>();
    icon->SetAnchoredPosition({0.0f, 0.0f});
    // Set after the anchored position, so the world position is the one that stays.
    iconObject.transform().SetPosition({iconPosition.x, iconPosition.y, 0.0f});

    // Leaves sender null and parts empty.
    if (icons == 0) return;
    Engine::GameObject& senderObject = object->CreateChild("Sender");
    Engine::RectTransform::Require(senderObject);
    sender = &senderObject.AddComponent<CollectableSender>();
    for (int i = 0; i < icons; ++i) {
        Engine::GameObject& part = senderObject.CreateChild("Coin" + std::to_string(i));
        Engine::RectTransform::Require(part);
        part.AddComponent<Engine::Image>();
        parts.push_back(&part.AddComponent<CollectableVisualPart>());
        // Deactivated last, once its components are in place.
        part.SetActive(false);
    }
}

Engine::RectTransform& FlightStart(Engine::GameObject& parent, glm::vec2 position, const std::string& name) {
    Engine::GameObject& start = parent.CreateChild(name);
    Engine::RectTransform& rect = Engine::RectTransform::Require(start);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    // Overrides the anchored position with a world one, as for the wallet's icon.
    start.transform().SetPosition({position.x, position.y, 0.0f});
    return rect;
}

}  // namespace Testing
