/*
 * Finds the row's title and cell images by child name and changes their text, colour and
 * visibility on request. OnValidate fills titleDisplay and cells; until then the other methods
 * have nothing to act on.
 */
#include "game/user_interface/EventCounterComponent.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(Engine::Component, Gameplay::UserInterface::EventCounterComponent);

namespace Gameplay::UserInterface {

namespace {
const glm::vec4 kReachedColor{1.0f, 1.0f, 1.0f, 1.0f};
}

void EventCounterComponent::UpdateTitle(const std::string& title) {
    if (titleDisplay) titleDisplay->text = title;
}

void EventCounterComponent::ResetCells() {
    for (Engine::Image* image : cells)
        if (image) image->gameObject().SetActive(false);
}

void EventCounterComponent::ShowCell(int index) {
    if (Engine::Image* image = cell(index)) {
        image->gameObject().SetActive(true);
        image->color = passiveColor;
    }
}

void EventCounterComponent::Activate(int index) {
    if (Engine::Image* image = cell(index)) image->color = kReachedColor;
}

void EventCounterComponent::RefreshCells(int index) {
    // The comparison is signed, so index -1 turns every cell passive. With four cells and index 1,
    // cells 0 and 1 turn white, 2 and 3 passive.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->color = static_cast<int>(i) <= index ? kReachedColor : passiveColor;
}

void EventCounterComponent::Fields(Engine::FieldVisitor& f) {
    f.Field("passiveColor", passiveColor);
}

void EventCounterComponent::OnValidate() {
    Engine::GameObject* title = gameObject().FindChild("Title");
    titleDisplay = title ? title->GetComponent<Engine::Text>() : nullptr;
    Engine::GameObject* holder = gameObject().FindChild("Holder");
    // The argument true includes inactive images; without it, cells hidden by ResetCells would
    // drop out of the list and shift the indices.
    cells = holder ? holder->GetComponentsInChildren<Engine::Image>(true) : std::vector<Engine::Image*>{};
}

Engine::Image* EventCounterComponent::cell(int index) const {
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<std::size_t>(index)];
}

}  // namespace Gameplay::UserInterface
