/*
 * Starts the entry object in a scene built by hand and follows it from waking to the ready report
 * and to being disabled. Build must run before scene->Start, since starting the scene is what
 * registers the services and initialises the SDK. The SDK reports ready some time later, so the
 * tests run simulated time before they expect IsReady. Pointing the content root at an empty
 * folder gives the failing start.
 */
#include "framework/infrastructure/EntryPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/sdk/PublisherSdk.h"
#include "framework/infrastructure/cameras/CameraProvider.h"
#include "framework/services/ServiceComponentsProvider.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/levels/LevelProvider.h"
#include "framework/services/resettables/IResettable.h"
#include "framework/services/resettables/IResettableService.h"
#include "framework/services/saving/ISavingService.h"
#include "framework/services/session_data/ISessionDataService.h"
#include "framework/services/static_data/IGameStaticDataService.h"
#include "framework/services/tickable/ITickProcessorService.h"
#include "framework/services/tickable/TickProcessorService.h"
#include "support/EngineTest.h"
#include "support/GameProcess.h"
#include "support/TestLevel.h"

namespace {

using namespace Quillon;

// A scene with the entry object and its providers, built in code over some content folder.
class EntryPointTest : public Testing::EngineTest {
  protected:
    // Sets the content root first, so it is in place before any component is added. The providers
    // hang below the entry object as children, and the scene is left unstarted for the test to
    // start.
    Infrastructure::EntryPoint& Build(const std::string& contentRoot) {
        Engine::Resources::SetContentRoot(contentRoot);
        auto& root = scene->CreateRoot("EntryPoint");
        auto& entry = root.AddComponent<Infrastructure::EntryPoint>();
        auto& services = root.CreateChild("Services");
        services.AddComponent<Services::ServiceComponentsProvider>();
        services.CreateChild("TickProcessor").AddComponent<Services::Tickable::TickProcessorService>();
        auto& cameras = services.CreateChild("Cameras");
        cameras.AddComponent<Infrastructure::Cameras::CameraProvider>();
        cameras.CreateChild("PlayerCamera");
        auto& levels = services.CreateChild("Levels");
        levels.AddComponent<Services::Levels::LevelProvider>();
        auto& wedding = levels.CreateChild("Wedding");
        // The level is switched off before its component is added, so the component doesn't join
        // an active object.
        wedding.SetActive(false);
        wedding.AddComponent<Testing::TestLevelComponent>(Gameplay::Levels::OccasionType::Wedding, journal);
        return entry;
    }
    // The resources are static and would otherwise carry one test's content over to the next.
    ~EntryPointTest() override { Engine::Resources::Clear(); }

    std::vector<std::string> journal;
};

// Counts its resets, so a test can tell one reset from several.
struct CountingResettable : Services::Resettables::IResettable {
    int resets = 0;
    void Reset() override { ++resets; }
};

TEST_F(EntryPointTest, RegistersTheFoundationServicesAndInitialisesTheSdkOnWake) {
    auto& entry = Build(WEDDING_SOURCE_CONTENT_DIR);
    scene->Start();
    // The checks below read the locator, so a failed start ends the test here.
    ASSERT_FALSE(entry.StartupFailed());
    auto& locator = *entry.Locator();
    EXPECT_NE(locator.GetSingle<Services::Savings::ISavingService>(), nullptr);
    EXPECT_NE(locator.GetSingle<Services::StaticData::IGameStaticDataService>(), nullptr);
    EXPECT_NE(locator.GetSingle<Services::Tickable::ITickProcessorService>(), nullptr);
    EXPECT_NE(locator.GetSingle<Services::Resettables::IResettableService>(), nullptr);
    EXPECT_NE(locator.GetSingle<Services::SessionData::ISessionDataService>(), nullptr);
    EXPECT_TRUE(Engine::PublisherSdk::IsInitialized());
    // Waking only initialises the SDK. Its ready report has not arrived yet, and it comes within
    // the second that is run next.
    EXPECT_FALSE(entry.IsReady());
    RunSeconds(1.0);
    EXPECT_TRUE(entry.IsReady());
}

TEST_F(EntryPointTest, WithoutTheRootAssetStopsAfterItsOneLineAndShutsDownHarmlessly) {
    Testing::TempDir empty;
    auto& entry = Build(empty.Path());
    scene->Start();
    EXPECT_TRUE(entry.StartupFailed());
    EXPECT_FALSE(Engine::PublisherSdk::IsInitialized());
    std::vector<std::string> expected{"Game Static data service wasn't found!"};
    // The content folder holds nothing at all, which the loader may mention; the registration says one thing.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), expected[0]), 1);
    // The saving service is there even after the failed start, so the failure does not undo what
    // was already registered.
    EXPECT_EQ(entry.Locator()->GetSingle<Services::Savings::ISavingService>() != nullptr, true);
    scene->Stop();  // disabling the entry resets the (empty) registry
}

TEST_F(EntryPointTest, DisablingTheEntryResetsTheRegistryOnceAndASecondReadyIsIgnored) {
    auto& entry = Build(WEDDING_SOURCE_CONTENT_DIR);
    scene->Start();
    CountingResettable resettable;
    // The registry gets the address of a local object, so the entry is disabled, and the reset
    // done, before the test returns.
    entry.Locator()->GetSingle<Services::Resettables::IResettableService>()->Add(&resettable);
    int loads = 0;
    // The listener is added after the scene starts but before time runs, so it catches the first
    // load. The kind is tested before the field is read because std::get throws if the field holds
    // another type.
    const int listener =
        Engine::Trace::AddListener([&loads](const std::string& kind, const Engine::Trace::Fields& fields) {
            if (kind == "state" && std::get<std::string>(fields[0].second) == "LoadState") ++loads;
        });
    RunSeconds(1.0);
    ASSERT_TRUE(entry.IsReady());
    EXPECT_EQ(loads, 1) << "the ready report starts the game: it loads";
    Engine::PublisherSdk::ReportReadyAgain();
    RunSeconds(1.0);
    EXPECT_TRUE(entry.IsReady());
    EXPECT_EQ(loads, 1) << "a second report must not load the game again mid-play";
    // The listener refers to the local counter and must not outlive it.
    Engine::Trace::RemoveListener(listener);
    // The entry is disabled twice with an enable in between. The count stays at one, so the second
    // disabling finds nothing left to reset.
    entry.SetEnabled(false);
    entry.SetEnabled(true);
    entry.SetEnabled(false);
    EXPECT_EQ(resettable.resets, 1);
}

}  // namespace
