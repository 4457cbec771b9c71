/*
 * Checks EntityProvider, which finds stored objects by their exact class. It is built from a
 * sequence, where each object is keyed by its own class, or from a ready map; TryGetEntity takes
 * the class to look for from the type of the pointer it is given and fills that pointer. A miss
 * returns false, sets the pointer to null and logs one line.
 */
#include "framework/utilities/EntityProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Fixture {

// The virtual destructor makes these types polymorphic, so the class of an object can be told
// through an IState pointer. The namespace is named because it appears in the logged messages.
struct IState {
    virtual ~IState() = default;
};
// Sits between the interface and the stored classes, to show that a lookup by an intermediate base
// misses too.
struct StateBase : IState {};
struct LoadState final : StateBase {};
struct IdleState final : StateBase {};
struct ResetState final : IState {};

}  // namespace Fixture

namespace {

using namespace Fixture;
using Quillon::Utilities::EntityProvider;

TEST(EntityProvider, ASequenceIsKeyedByEachObjectsOwnClass) {
    Engine::LogCapture log;
    LoadState load;
    IdleState idle;
    EntityProvider<IState> provider(std::vector<IState*>{&load, &idle});

    LoadState* foundLoad = nullptr;
    IdleState* foundIdle = nullptr;
    EXPECT_TRUE(provider.TryGetEntity(foundLoad));
    EXPECT_TRUE(provider.TryGetEntity(foundIdle));
    EXPECT_EQ(foundLoad, &load);
    EXPECT_EQ(foundIdle, &idle);
    EXPECT_TRUE(log.Empty());
}

TEST(EntityProvider, ABaseClassOrInterfaceOfAStoredObjectFindsNothing) {
    Engine::LogCapture log;
    LoadState load;
    EntityProvider<IState> provider(std::vector<IState*>{&load});

    // Both pointers start out set, so the null checks below prove that a miss clears them.
    StateBase* base = &load;
    IState* state = &load;
    EXPECT_FALSE(provider.TryGetEntity(base));
    EXPECT_FALSE(provider.TryGetEntity(state));
    EXPECT_EQ(base, nullptr);
    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Entity of type Fixture.StateBase doesn't exist!",
                                                     "Entity of type Fixture.IState doesn't exist!"}));
}

TEST(EntityProvider, EmptyTablesAnswerEveryLookupWithTheMissMessage) {
    Engine::LogCapture log;
    EntityProvider<IState> fromSequence(std::vector<IState*>{});
    EntityProvider<IState> fromMap(EntityProvider<IState>::Map{});
    ResetState dummy;
    ResetState* found = &dummy;
    EXPECT_FALSE(fromSequence.TryGetEntity(found));
    EXPECT_EQ(found, nullptr);
    // Set again because the first lookup has nulled it; otherwise the second null check would
    // prove nothing.
    found = &dummy;
    EXPECT_FALSE(fromMap.TryGetEntity(found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>(2, "Entity of type Fixture.ResetState doesn't exist!")));
}

TEST(EntityProvider, ASharedReadyTableFindsEntriesAddedAfterItWasHandedOver) {
    Engine::LogCapture log;
    auto table = std::make_shared<EntityProvider<IState>::Map>();
    LoadState load;
    // The entry is added only after this, so the lookup succeeds only if the provider shares the
    // table and did not copy it.
    EntityProvider<IState> provider(table);
    (*table)[typeid(LoadState)] = &load;

    LoadState* found = nullptr;
    EXPECT_TRUE(provider.TryGetEntity(found));
    EXPECT_EQ(found, &load);
    EXPECT_TRUE(log.Empty());
}

TEST(EntityProvider, ARepeatedClassInASequenceKeepsTheFirstAndANullIsSkipped) {
    Engine::LogCapture log;
    LoadState first, second;
    EntityProvider<IState> provider(std::vector<IState*>{&first, nullptr, &second});
    // Two lines for the two entries not taken: the null and the second LoadState.
    EXPECT_EQ(log.Lines().size(), 2u);

    LoadState* found = nullptr;
    EXPECT_TRUE(provider.TryGetEntity(found));
    EXPECT_EQ(found, &first);
}

}  // namespace
