/*
 * Checks a HUD counter that shows one cell per event and a title such as "Actions 2/5". The
 * fixture builds the row, starts the scene and then creates the display on the row's component.
 * Tests drive the display with zero-based positions and read all eight cells back as one string,
 * so a wrong cell shows up by its place.
 */
#include "game/user_interface/EventCounterDisplay.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/user_interface/EventCounterComponent.h"
#include "support/EngineTest.h"

namespace {

using Gameplay::UserInterface::EventCounterComponent;
using Gameplay::UserInterface::EventCounterDisplay;

const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kPassive{0.4f, 0.4f, 0.4f, 1.0f};

// A HUD row of eight cells, all hidden as authored; the cells sit in two groups to show that every image
// below the holder counts, in hierarchy order.
class EventCounter : public Testing::EngineTest {
  protected:
    EventCounter() {
        Engine::GameObject& row = scene->CreateRoot("EventCounter");
        component = &row.AddComponent<EventCounterComponent>();
        component->passiveColor = kPassive;
        title = &row.CreateChild("Title").AddComponent<Engine::Text>();
        // The cells are not handed to the component here; it gathers them itself, and the first
        // test expects all eight although each is inactive.
        Engine::GameObject& holder = row.CreateChild("Holder");
        for (int group = 0; group < 2; ++group) {
            Engine::GameObject& cells = holder.CreateChild("Group" + std::to_string(group));
            for (int i = 0; i < 4; ++i) {
                Engine::GameObject& cell = cells.CreateChild("Cell" + std::to_string(group * 4 + i));
                cell.AddComponent<Engine::Image>();
                cell.SetActive(false);
            }
        }
        scene->Start();
        display = std::make_unique<EventCounterDisplay>(*component);
    }

    // "W" white and shown, "p" passive and shown, "-" hidden, one letter per cell.
    std::string Cells() const {
        std::string out;
        for (Engine::Image* cell : component->cells) {
            if (!cell->gameObject().ActiveSelf())
                out += '-';
            else
                out += cell->color == kWhite ? 'W' : cell->color == kPassive ? 'p' : '?';
        }
        return out;
    }

    EventCounterComponent* component = nullptr;
    Engine::Text* title = nullptr;
    std::unique_ptr<EventCounterDisplay> display;
};

TEST_F(EventCounter, ShowsOneCellPerEventAndMarksEachEventHandedOut) {
    ASSERT_EQ(component->cells.size(), 8u);

    display->ShowCells(5);
    EXPECT_EQ(title->text, "Actions 1/5");
    EXPECT_EQ(Cells(), "Wpppp---");

    display->Update(1);
    EXPECT_EQ(title->text, "Actions 2/5");
    EXPECT_EQ(Cells(), "WWppp---");

    // The title counts from one, so index 4 reads 5/5. Update whitens just the cell at its index:
    // jumping from 1 to 4 leaves cells 2 and 3 passive.
    display->Update(4);
    EXPECT_EQ(title->text, "Actions 5/5");
    EXPECT_EQ(Cells(), "WWppW---");
}

TEST_F(EventCounter, AResetBetweenLevelsHidesEveryCellAndTheRow) {
    display->ShowCells(5);
    display->SetActive(true);
    display->Update(4);

    display->Reset();
    EXPECT_EQ(Cells(), "--------");
    EXPECT_FALSE(component->gameObject().ActiveSelf());

    // The new level starts from its own count, and nothing is left of cell 4, which was white
    // before the reset.
    display->ShowCells(3);
    EXPECT_EQ(title->text, "Actions 1/3");
    EXPECT_EQ(Cells(), "Wpp-----");
}

TEST_F(EventCounter, RefreshingRecoloursEveryCellForThePosition) {
    display->ShowCells(5);
    display->Update(4);
    // Unlike Update, this recolours the cells on both sides of the position: 0 to 2 become white
    // and cell 4, white until now, turns passive again.
    display->UpdateAndRefreshCells(2);
    EXPECT_EQ(title->text, "Actions 3/5");
    EXPECT_EQ(Cells(), "WWWpp---");
}

TEST_F(EventCounter, AnIndexBeyondTheRowChangesOnlyTheTitle) {
    // Ten events meet eight cells, so the row is filled and the title still counts to ten. Index 9
    // has no cell and must not touch one.
    display->ShowCells(10);
    EXPECT_EQ(Cells(), "Wppppppp");
    display->Update(9);
    EXPECT_EQ(title->text, "Actions 10/10");
    EXPECT_EQ(Cells(), "Wppppppp");
}

}  // namespace
