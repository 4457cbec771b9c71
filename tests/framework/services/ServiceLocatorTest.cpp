/*
 * Exercises a locator that files borrowed service pointers under an interface type, checking the
 * pointers it hands back as well as the exact log lines. Each test opens its log capture before it
 * builds the locator, so a check on the log covers all that the test has done so far. Services are
 * locals compared by address, so a lookup must return the registered object itself. A lookup that
 * misses is expected to return null and log one line.
 */
#include "framework/services/ServiceLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Fixture {

// The namespace is part of the logged text: a miss on this type reads Fixture.ILevels, so moving
// or renaming it breaks the expected strings.
struct ILevels : virtual Quillon::Services::IService {
    virtual int Level() const = 0;
};
struct IAudio : virtual Quillon::Services::IService {};
struct Levels final : ILevels {
    explicit Levels(int current) : level(current) {}
    int Level() const override { return level; }
    int level;
};
struct Audio final : IAudio {};

}  // namespace Fixture

namespace {

using Fixture::Audio;
using Fixture::IAudio;
using Fixture::ILevels;
using Fixture::Levels;
using Quillon::Services::IServiceLocator;
using Quillon::Services::ServiceLocator;

const std::string kMissingLevels = "Service of type Fixture.ILevels wasn't added!";

TEST(ServiceLocator, FindsEachServiceUnderTheKeyItWasRegisteredWith) {
    Engine::LogCapture log;
    ServiceLocator locator;
    Levels levels{3};
    Audio audio;
    ServiceLocator& chained = locator.RegisterSingle<ILevels>(&levels).RegisterSingle<IAudio>(&audio);
    EXPECT_EQ(&chained, &locator);

    const IServiceLocator& consumer = locator;
    EXPECT_EQ(consumer.GetSingle<ILevels>(), &levels);
    EXPECT_EQ(consumer.GetSingle<IAudio>(), &audio);
    EXPECT_TRUE(log.Empty());
}

TEST(ServiceLocator, TheImplementationClassIsNotAKey) {
    Engine::LogCapture log;
    ServiceLocator locator;
    Levels levels{1};
    locator.RegisterSingle<ILevels>(&levels);
    // The object is a Levels, but its key is the template argument given at registration, ILevels,
    // so asking for the concrete class misses.
    EXPECT_EQ(locator.GetSingle<Levels>(), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Service of type Fixture.Levels wasn't added!"});
}

TEST(ServiceLocator, ASecondRegistrationUnderATakenKeyIsRefusedAndTheChainGoesOn) {
    Engine::LogCapture log;
    ServiceLocator locator;
    Levels first{1}, second{2};
    Audio audio;
    ServiceLocator& chained =
        locator.RegisterSingle<ILevels>(&first).RegisterSingle<ILevels>(&second).RegisterSingle<IAudio>(
            &audio);
    EXPECT_EQ(&chained, &locator);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Service of type Fixture.ILevels already register!"});
    EXPECT_EQ(locator.GetSingle<ILevels>(), &first);
    EXPECT_EQ(locator.GetSingle<IAudio>(), &audio);
}

TEST(ServiceLocator, RegisteringNullLeavesTheKeyFree) {
    Engine::LogCapture log;
    ServiceLocator locator;
    locator.RegisterSingle<ILevels>(nullptr);
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(locator.GetSingle<ILevels>(), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{kMissingLevels});

    Levels levels{5};
    // Clearing drops the line of the miss above, so the last check would catch an "already
    // register" line if null had taken the key.
    log.Clear();
    locator.RegisterSingle<ILevels>(&levels);
    EXPECT_EQ(locator.GetSingle<ILevels>(), &levels);
    EXPECT_TRUE(log.Empty());
}

TEST(ServiceLocator, UnregisteringFreesTheKeyAndIgnoresAnAbsentOne) {
    Engine::LogCapture log;
    ServiceLocator locator;
    Levels first{1}, second{2};
    locator.UnregisterSingle<ILevels>();
    locator.RegisterSingle<ILevels>(&first);
    locator.UnregisterSingle<ILevels>();
    EXPECT_EQ(locator.GetSingle<ILevels>(), nullptr);
    locator.RegisterSingle<ILevels>(&second);
    EXPECT_EQ(locator.GetSingle<ILevels>(), &second);
    // The one line comes from the lookup between the two registrations; neither the early
    // unregistering nor the second registration logs.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{kMissingLevels});
}

}  // namespace
