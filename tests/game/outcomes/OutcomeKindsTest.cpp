/*
 * Finds the registered outcome kinds by searching the C++ sources for the registration macro, then
 * creates each through the type registry and reads the same JSON into it. Because the list comes
 * from the sources, a newly registered kind is covered without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "framework/services/collectables/eResource.h"
#include "game/outcomes/Outcome.h"
#include "support/AuthoredFields.h"

namespace {

using Gameplay::Outcomes::Outcome;

// The outcome kinds content can name: every asset type the sources under game/outcomes/ register.
std::set<std::string> registeredOutcomeKinds() {
    namespace fs = std::filesystem;
    // The folder sits beside the content folder. The macro must not end in a slash, since
    // parent_path would then strip just the slash.
    const fs::path folder = fs::path(WEDDING_SOURCE_CONTENT_DIR).parent_path() / "game" / "outcomes";
    // Captures the last part of a qualified type name, so A::B::Kind gives Kind. The \s* also
    // spans a line break after the comma.
    const std::regex registration(R"(ENGINE_REGISTER_TYPE\(Engine::Asset,\s*[\w:]*::(\w+)\))");
    std::set<std::string> kinds;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        // The iterators point into source, which therefore has to be a named string that outlives
        // the loop.
        for (std::sregex_iterator it(source.begin(), source.end(), registration), end; it != end; ++it)
            kinds.insert((*it)[1]);
    }
    return kinds;
}

// Every kind reads the fields all outcomes share along with its own: the answer's text, the weight, the
// summary, the price and the reaction delay are authored the same way whatever the scene.
TEST(OutcomeKinds, EveryKindReadsTheFieldsEveryOutcomeHas) {
    const std::set<std::string> kinds = registeredOutcomeKinds();
    // A search that finds nothing would let the loop below pass without testing anything; this
    // floor prevents that.
    ASSERT_GE(kinds.size(), 15u);
    for (const std::string& kind : kinds) {
        // Made anew for each kind, so a line logged by one is not blamed on the next.
        Engine::LogCapture log;
        std::unique_ptr<Engine::Asset> asset = Engine::TypeRegistry<Engine::Asset>::Create(kind);
        auto* outcome = dynamic_cast<Outcome*>(asset.get());
        ASSERT_NE(outcome, nullptr) << kind << " is registered but makes no outcome";
        outcome->SetId("Cake.Falls");
        std::map<std::string, Engine::Asset*> assets;
        Testing::ReadAuthored(*outcome, R"({"ChanceWeight": 37, "NeedSummary": true,
            "Answer": {"englishText": "Catch it"}, "reactionDelay": 0.75,
            "resources": {"_keys": ["EventBudget"], "_values": [-12]}})",
                              assets);
        outcome->OnAfterLoad();
        EXPECT_EQ(outcome->ChanceWeight(), 37) << kind;
        EXPECT_TRUE(outcome->NeedSummary()) << kind;
        EXPECT_EQ(outcome->Answer().Get(), "Catch it") << kind;
        EXPECT_EQ(outcome->ReactionDelay(), 0.75f) << kind;
        // Starts at a value other than the authored -12, so a lookup that leaves it untouched
        // fails below.
        int price = 0;
        EXPECT_TRUE(
            outcome->Resources().TryGetValue(Quillon::Services::Collectables::eResource::EventBudget, price))
            << kind;
        EXPECT_EQ(price, -12) << kind;
        // The message is evaluated only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(log.Empty()) << kind << ": " << log.Lines().front();
    }
}

}  // namespace
