/*
 * Supplies a level and its layout for level-handling code to run against, with the calls recorded
 * as text. The layout's CreateLevel logs itself, builds the level and gives it to the caller, but
 * keeps a raw pointer through which a test can end the level. Both objects append to one vector,
 * so the entries stand in the order the calls came, even across the two.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/services/levels/LevelWithComponent.h"
#include "game/levels/OccasionType.h"
#include "game/occasions/OccasionData.h"

namespace Testing {

// Declared ahead because each class needs the other: the level names the layout as a template
// argument, and the layout creates the level.
class TestLevelComponent;

// A level that writes what it is asked into a journal shared with the test, and ends on demand.
class TestLevel final : public Quillon::Services::Levels::LevelWithComponent<TestLevelComponent> {
  public:
    TestLevel(TestLevelComponent& component, const Quillon::Services::IServiceLocator& locator,
              std::vector<std::string>& journal)
        : LevelWithComponent(component, locator), m_journal(journal) {}

    std::string OccasionName() const override { return "Test occasion"; }
    const Gameplay::Occasions::ICompletionPreviewData* CompletionPreviewData() const override {
        return nullptr;
    }
    // Defined below the layout class, since its body reads a field of that class; OnReset waits
    // for the same reason.
    Gameplay::Levels::OccasionType OccasionType() const override;
    Gameplay::Levels::ILevelComponent* LevelComponent() const override { return nullptr; }
    Gameplay::Characters::Control::ICharacterControl* CharacterControl() const override { return nullptr; }
    Gameplay::Levels::ILevelCompletionData* LevelCompletionData() const override { return nullptr; }

    void OnLoad(Gameplay::UserInterface::EventCounterDisplay* counter,
                const Gameplay::Occasions::OccasionData& data) override {
        loadedCounter = counter;
        loadedEventAmount = data.EventAmount();
        // Data with an event amount of 3 is journalled as "load 3".
        m_journal.push_back("load " + std::to_string(data.EventAmount()));
    }
    void OnStart(Quillon::Services::UserInterface::IPopupService* popupService) override {
        startedWith = popupService;
        m_journal.push_back("start");
    }
    void OnContinue() override { m_journal.push_back("continue"); }
    void OnReset() override;

    // These three make the inherited Invoke functions callable from a test, which decides when the
    // level ends.
    void Complete() { InvokeCompleteEvent(); }
    void Fail() { InvokeFailEvent(); }
    void EndGameplay() { InvokeGameplayEnded(); }

    Gameplay::UserInterface::EventCounterDisplay* loadedCounter = nullptr;
    Quillon::Services::UserInterface::IPopupService* startedWith = nullptr;
    // -1 tells a level that was never loaded from one loaded with an event amount of 0.
    int loadedEventAmount = -1;

  private:
    // A reference, so the test's vector has to outlive the level.
    std::vector<std::string>& m_journal;
};

// A level layout of one occasion type whose level is a TestLevel.
class TestLevelComponent final : public Quillon::Services::Levels::LevelComponentBase {
  public:
    TestLevelComponent(Gameplay::Levels::OccasionType occasion, std::vector<std::string>& journal)
        : type(occasion), m_journal(journal) {}

    std::unique_ptr<Quillon::Services::Levels::LevelBase> CreateLevel(
        const Quillon::Services::IServiceLocator& locator) override {
        m_journal.push_back("create " + gameObject().Name());
        auto created = std::make_unique<TestLevel>(*this, locator, m_journal);
        // Taken before ownership moves to the caller. It is valid only while that owner keeps the
        // level, and a second CreateLevel replaces it.
        level = created.get();
        return created;
    }

    Gameplay::Levels::OccasionType type;
    TestLevel* level = nullptr;
    std::vector<std::string>& m_journal;
};

inline Gameplay::Levels::OccasionType TestLevel::OccasionType() const {
    return _levelComponent.type;
}

// Reads the layout's active state at the moment of the call, so the journal shows whether the
// reset came before or after the layout was hidden. It is inline because the definition sits in a
// header.
inline void TestLevel::OnReset() {
    m_journal.push_back(std::string("reset while ") +
                        (_levelComponent.gameObject().ActiveSelf() ? "shown" : "hidden"));
}

}  // namespace Testing
