#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/Event.h"
#include "game/events/EventPool.h"
#include "game/occasions/Occasion.h"
#include "game/user_interface/EventCounterComponent.h"
#include "game/user_interface/EventCounterDisplay.h"
#include "game/user_interface/HappinessComponent.h"
#include "game/user_interface/HappinessRatioVisualConfig.h"
#include "game/user_interface/HappinessWallet.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"
#include "support/UnsavedWalletData.h"

namespace Testing {

// An occasion over a small pool of events described in one line each: "ID KIND [tN] [wN]", KIND one of
// core, prep, cele (a normal event of the preparation or celebration stage) or none (a normal event of
// no stage), tN the TriggerAfterTimer (-1 unless given), wN the chance weight (100 unless given). The
// title is the id. The HUD has a counter row of 50 cells and a happiness meter.
class OccasionFixture : public EngineTest {
  protected:
    OccasionFixture() {
        Engine::GameObject& row = scene->CreateRoot("EventCounter");
        counterRow = &row.AddComponent<Gameplay::UserInterface::EventCounterComponent>();
        title = &row.CreateChild("Title").AddComponent<Engine::Text>();
        Engine::GameObject& holder = row.CreateChild("Holder");
        for (int i = 0; i < 50; ++i) holder.CreateChild("Cell").AddComponent<Engine::Image>();
        row.SetActive(false);

        Engine::GameObject& meter = scene->CreateRoot("Happiness");
        meterComponent = &meter.AddComponent<Gameplay::UserInterface::HappinessComponent>();
        meter.CreateChild("Slider").AddComponent<Engine::Slider>();
        customerIcon = &meter.CreateChild("Icon").AddComponent<Engine::Image>();
        meter.SetActive(false);
        scene->Start();

        counter = std::make_unique<Gameplay::UserInterface::EventCounterDisplay>(*counterRow);
        happiness =
            std::make_unique<Gameplay::UserInterface::HappinessWallet>(*meterComponent, &moods, initialData);
        occasion = std::make_unique<Gameplay::Occasions::Occasion>(pool, *happiness);
    }

    void Define(const std::string& line) {
        std::istringstream in(line);
        std::string id, kind, option;
        in >> id >> kind;
        int trigger = -1, weight = 100;
        while (in >> option) {
            if (option[0] == 't') trigger = std::stoi(option.substr(1));
            if (option[0] == 'w') weight = std::stoi(option.substr(1));
        }
        const std::map<std::string, std::pair<const char*, const char*>> kinds = {
            {"core", {"Core", "None"}},
            {"prep", {"Normal", "Preperation"}},
            {"cele", {"Normal", "Celebration"}},
            {"none", {"Normal", "None"}},
        };
        ASSERT_TRUE(kinds.count(kind)) << line;
        auto event = std::make_unique<Gameplay::Events::Event>();
        ReadAuthored(*event, R"({"Title": {"englishText": ")" + id + R"("}, "Stats": {"Type": ")" +
                                 kinds.at(kind).first + R"(", "Stage": ")" + kinds.at(kind).second +
                                 R"(", "ChanceWeight": )" + std::to_string(weight) +
                                 R"(}, "TriggerAfterTimer": )" + std::to_string(trigger) + "}");
        byId[id] = event.get();
        events.push_back(std::move(event));
    }

    // Defines the events and lists those in `listed` in the pool, `debug` as its debug list (a "null"
    // entry names no event).
    void MakePool(const std::vector<std::string>& listed, const std::vector<std::string>& debug = {}) {
        std::string json = R"({"debugEvents": [)";
        for (std::size_t i = 0; i < debug.size(); ++i)
            json += (i ? "," : "") + (debug[i] == "null" ? debug[i] : "\"" + debug[i] + "\"");
        json += R"(], "nodeToEventConverter": {"events": [)";
        for (std::size_t i = 0; i < listed.size(); ++i) json += (i ? ",\"" : "\"") + listed[i] + "\"";
        json += "]}}";
        ReadAuthored(pool, json, byId);
    }

    static Gameplay::Occasions::OccasionData Data(int amount, const std::vector<int>& placements,
                                                  int initialHappiness = 5) {
        std::string json = R"({"EventAmount": )" + std::to_string(amount) + R"(, "coreEventsPlacement": [)";
        for (std::size_t i = 0; i < placements.size(); ++i)
            json += (i ? "," : "") + std::to_string(placements[i]);
        json += R"(], "HappinessConfiguration": {"InitialHappinessLevel": )" +
                std::to_string(initialHappiness) + R"(, "MaxHappinessLevel": 10}, "InitialBudget": 100})";
        Gameplay::Occasions::OccasionData data;
        ReadAuthored(data, json);
        return data;
    }

    Gameplay::Events::Event* Id(const std::string& id) {
        return static_cast<Gameplay::Events::Event*>(byId.at(id));
    }

    // Asks for the next event as the level does: a served event is followed by the countdown.
    std::string Next() {
        Gameplay::Events::Event* event =
            reinterpret_cast<Gameplay::Events::Event*>(this);  // anything but null: a miss must clear it
        if (!occasion->TryGetNextEvent(event)) {
            EXPECT_EQ(event, nullptr);
            return "";
        }
        EXPECT_NE(event, nullptr);
        if (!event) return "<null>";
        occasion->UpdateTimedEvents();
        return event->Title().Get();
    }

    std::vector<std::unique_ptr<Gameplay::Events::Event>> events;
    std::map<std::string, Engine::Asset*> byId;
    Gameplay::Events::EventPool pool;
    Gameplay::UserInterface::HappinessRatioVisualConfig moods;
    UnsavedWalletData initialData;
    Gameplay::UserInterface::EventCounterComponent* counterRow = nullptr;
    Engine::Text* title = nullptr;
    Gameplay::UserInterface::HappinessComponent* meterComponent = nullptr;
    Engine::Image* customerIcon = nullptr;
    std::unique_ptr<Gameplay::UserInterface::EventCounterDisplay> counter;
    std::unique_ptr<Gameplay::UserInterface::HappinessWallet> happiness;
    std::unique_ptr<Gameplay::Occasions::Occasion> occasion;
};

}  // namespace Testing
