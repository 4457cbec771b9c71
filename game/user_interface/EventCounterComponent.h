#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Gameplay::UserInterface {

// The HUD row of the event counter: a title and one cell per event of the occasion. A cell not yet
// reached shows in passiveColor, a reached one in white. The title is the child "Title"; the cells are
// every image on the child "Holder" and below it, inactive ones included, in hierarchy order. A cell
// index the row does not hold is ignored.
class EventCounterComponent final : public Engine::Component {
  public:
    glm::vec4 passiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Text* titleDisplay = nullptr;
    std::vector<Engine::Image*> cells;

    void UpdateTitle(const std::string& title);
    // Hides every cell.
    void ResetCells();
    // Shows the cell in passiveColor.
    void ShowCell(int index);
    // Colours the cell white.
    void Activate(int index);
    // Cells 0 to index white, every later one passiveColor, hidden cells included.
    void RefreshCells(int index);

    void Fields(Engine::FieldVisitor& f) override;
    void OnValidate() override;

  private:
    Engine::Image* cell(int index) const;
};

}  // namespace Gameplay::UserInterface
