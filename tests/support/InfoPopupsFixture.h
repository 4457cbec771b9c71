#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupBase.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/collectables/ICollectableService.h"
#include "framework/services/collectables/ICollectableWallet.h"
#include "framework/services/static_data/GameStaticDataService.h"
#include "framework/services/static_data/PopupDataConfig.h"
#include "framework/services/tickable/TickProcessorService.h"
#include "support/EngineTest.h"

namespace Testing {

// A wallet that writes what it is asked into a journal: "Happiness remove 2 Sprite.Red",
// "EventBudget fly 50 from BudgetRow". A flight waits for the test to land it; a removal calls back at
// once, as a wallet does.
class JournalWallet final : public Quillon::Services::Collectables::ICollectableWallet {
  public:
    JournalWallet(Quillon::Services::Collectables::eResource resource, std::vector<std::string>& log)
        : type(resource), journal(log) {}

    int Amount() const override { return amount; }
    Quillon::Services::Collectables::eResource CollectableType() const override { return type; }
    void SetActive(bool value) override { note(value ? "shown" : "hidden"); }
    void Set(int value) override { amount = value; }
    void Add(int value, bool) override { amount += value; }
    void AddWithAnimation(int value, Engine::RectTransform* start, std::function<void()> onEnd,
                          Engine::Sprite* icon) override {
        std::string from = start ? start->gameObject().Parent()->Name() : "nowhere";
        note("fly " + std::to_string(value) + " from " + from + spriteName(icon));
        // Nothing to fly: the continuation comes at once, as a wallet's does.
        if (value <= 0) {
            if (onEnd) onEnd();
            return;
        }
        pendingValue = value;
        pendingFlight = std::move(onEnd);
    }
    bool TryToRemove(int) override { return false; }
    void Remove(int value, std::function<void()> onCompleted, Engine::Sprite* icon) override {
        note("remove " + std::to_string(value) + spriteName(icon));
        amount -= value;
        if (onCompleted) onCompleted();
    }
    void Reset() override {}
    void Bank(int value) override { note("bank " + std::to_string(value)); }

    // The icons of the last flight arrive: the amount is added and the flight's continuation runs.
    void Land() {
        amount += pendingValue;
        pendingValue = 0;
        if (auto onEnd = std::exchange(pendingFlight, nullptr)) onEnd();
    }

    Quillon::Services::Collectables::eResource type;
    std::vector<std::string>& journal;
    int amount = 0;
    int pendingValue = 0;
    std::function<void()> pendingFlight;

  private:
    void note(const std::string& what) { journal.push_back(ToString(type) + " " + what); }
    static std::string spriteName(const Engine::Sprite* icon) { return icon ? " " + icon->Id() : ""; }
};

class JournalCollectables final : public Quillon::Services::Collectables::ICollectableService {
  public:
    explicit JournalCollectables(std::vector<std::string>& journal) {
        using Quillon::Services::Collectables::eResource;
        for (eResource type : {eResource::EventBudget, eResource::Happiness, eResource::PlayerEarnings})
            wallets.emplace(type, std::make_unique<JournalWallet>(type, journal));
    }
    Gameplay::UserInterface::HappinessWallet* HappinessWallet() const override { return nullptr; }
    Quillon::Services::Collectables::ICollectableWallet* GetWallet(
        Quillon::Services::Collectables::eResource type) const override {
        return wallets.at(type).get();
    }
    void SetActiveWallet(Quillon::Services::Collectables::eResource type, bool value) override {
        GetWallet(type)->SetActive(value);
    }
    JournalWallet& Wallet(Quillon::Services::Collectables::eResource type) { return *wallets.at(type); }

  private:
    std::map<Quillon::Services::Collectables::eResource, std::unique_ptr<JournalWallet>> wallets;
};

// The info popups fixture scene (tests/fixtures/info_popups: the welcome, caution, summary, completion
// and fail popups as the shipped scene authors them, and a tick processor) over wallets that keep a
// journal. Tests add what else they need to the locator, then Start the popups they use.
class InfoPopupsFixture : public EngineTest {
  protected:
    InfoPopupsFixture() : events(*scene), collectables(journal) {
        loop->SetInputPhase([this] { events.ProcessInput(); });
        Engine::Resources::SetContentRoot(root());
        staticData = Engine::Resources::Load<Quillon::Services::StaticData::GameStaticDataService>(
            "GameStaticDataService");
        locator.RegisterSingle<Quillon::Services::StaticData::IGameStaticDataService>(staticData);
        locator.RegisterSingle<Quillon::Services::Collectables::ICollectableService>(&collectables);
        Engine::SceneLoader::Load(*scene, root() + "/Scenes/Main.json");
        scene->Start();
        ticks = scene->Find("Ticks")->GetComponent<Quillon::Services::Tickable::TickProcessorService>();
        locator.RegisterSingle<Quillon::Services::Tickable::ITickProcessorService>(ticks);
    }
    ~InfoPopupsFixture() override { Engine::Resources::Clear(); }

    // Initialises the named popups (objects under Canvas/Popups) as the popup service does at start-up.
    void Start(const std::vector<std::string>& popups) {
        for (const std::string& name : popups)
            Object(name).GetComponent<Quillon::Popups::PopupBase>()->Init(staticData->PopupData(), locator);
    }

    static std::string root() { return std::string(WEDDING_TEST_FIXTURES) + "/info_popups"; }

    Engine::GameObject& Object(const std::string& path) const {
        return *scene->Find("Canvas/Popups/" + path);
    }
    bool Shown(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
    const Engine::Text& TextAt(const std::string& path) const {
        return *Object(path).GetComponentInChildren<Engine::Text>(true);
    }
    Engine::CanvasGroup& Group(const std::string& popup) const {
        return *Object(popup + "/Group").GetComponent<Engine::CanvasGroup>();
    }
    bool Tap(const std::string& path) { return events.TapPath("Canvas/Popups/" + path); }
    JournalWallet& Wallet(Quillon::Services::Collectables::eResource type) {
        return collectables.Wallet(type);
    }

    Engine::EventSystem events;
    std::vector<std::string> journal;
    JournalCollectables collectables;
    Quillon::Services::StaticData::GameStaticDataService* staticData = nullptr;
    Quillon::Services::Tickable::TickProcessorService* ticks = nullptr;
    Quillon::Services::ServiceLocator locator;
};

}  // namespace Testing
