/*
 * Checks a registry of plain pointers whose Reset calls its entries in order of addition,
 * duplicates included, and then forgets them; each entry records its name in a list owned by the
 * test.
 */
#include "framework/services/resettables/ResettableService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Quillon::Services::Resettables::IResettable;
using Quillon::Services::Resettables::ResettableService;

struct Named : IResettable {
    Named(std::string label, std::vector<std::string>& log) : name(std::move(label)), calls(log) {}
    void Reset() override { calls.push_back(name); }
    std::string name;
    // Refers to the test's list, which is declared before the entries and so outlives them.
    std::vector<std::string>& calls;
};

TEST(ResettableService, ResetsEveryEntryInOrderOfAdditionOnceThenIsEmpty) {
    std::vector<std::string> calls;
    Named audio("audio", calls), wallet("wallet", calls), input("input", calls);
    ResettableService registry;
    registry.Add(&audio);
    registry.Add(&wallet);
    registry.Add(&input);
    // A second entry for the same object, so wallet is reset twice.
    registry.Add(&wallet);
    registry.Reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"audio", "wallet", "input", "wallet"}));
    calls.clear();
    registry.Reset();
    EXPECT_TRUE(calls.empty());
}

TEST(ResettableService, RemoveTakesOutTheFirstOccurrenceOnly) {
    std::vector<std::string> calls;
    Named a("a", calls), b("b", calls);
    ResettableService registry;
    registry.Add(&a);
    registry.Add(&b);
    registry.Add(&a);
    // Of a, b, a the first goes, leaving b, a.
    registry.Remove(&a);
    registry.Reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

}  // namespace
