/*
 * Starts the shipped main scene for a test and takes it down again; a failed load or start-up is
 * recorded as a test failure without ending the constructor.
 */
#include "support/MainSceneTest.h"

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "framework/infrastructure/EntryPoint.h"
#include "framework/services/ServiceLocator.h"

namespace Testing {

MainSceneTest::MainSceneTest(const std::function<void()>& beforeStart)
    : events(std::make_unique<Engine::EventSystem>(*scene)) {
    // Runs before anything is loaded, so what it sets is in place when the scene starts.
    if (beforeStart) beforeStart();
    Engine::Resources::SetContentRoot(WEDDING_SOURCE_CONTENT_DIR);
    EXPECT_TRUE(Engine::SceneLoader::LoadMain(*scene));
    loop->SetInputPhase([this] { events->ProcessInput(); });
    scene->Start();
    entry = scene->FindObjectOfType<Quillon::Infrastructure::EntryPoint>();
    EXPECT_NE(entry, nullptr);
    EXPECT_FALSE(entry && entry->StartupFailed());
}

MainSceneTest::~MainSceneTest() {
    // The scene stops while its resources are still loaded.
    scene->Stop();
    Engine::Resources::Clear();
}

Quillon::Services::ServiceLocator& MainSceneTest::Locator() const {
    return *entry->Locator();
}

}  // namespace Testing
