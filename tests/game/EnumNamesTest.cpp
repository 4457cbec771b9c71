/*
 * Checks that enumerations which content writes by name convert to and from those names without
 * loss, and that the set being checked is complete. A single type list drives both halves. The
 * typed tests run once per listed enumeration, reading small JSON texts through the same field
 * binding that content uses and watching a captured log. The last test scans the source tree for
 * the naming macros and compares what it finds with the short names of that list, so a newly
 * declared enumeration fails here until it is added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/navigation/CrowdParameters.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveType.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAnchor.h"
#include "framework/services/collectables/eResource.h"
#include "framework/services/static_data/RewardButtonType.h"
#include "game/actors/VisibleType.h"
#include "game/actors/vehicles/VehicleType.h"
#include "game/characters/CharacterName.h"
#include "game/characters/CharacterType.h"
#include "game/characters/EntertainmentActionType.h"
#include "game/characters/control/TargetPointType.h"
#include "game/characters/reactions/ReactionType.h"
#include "game/characters/visual_effects/VisualEffectType.h"
#include "game/effects/EffectEntity.h"
#include "game/events/EventStats.h"
#include "game/levels/OccasionType.h"
#include "game/outcomes/behavioral/wedding_related/ExFightOutcomeType.h"
#include "game/outcomes/spawning/SpawningType.h"
#include "game/user_interface/text_provider/PopupTextType.h"
#include "support/AuthoredFields.h"

namespace {

// Holds the enumerations as a type pack, so that the typed suite (Types) and the completeness test
// (Names) expand the same list and cannot drift apart.
template <class... E>
struct EnumerationList {
    using Types = ::testing::Types<E...>;
    // Each enumeration's own name, without its namespace or class ("FillMethod").
    static std::vector<std::string> Names() { return {Engine::ShortTypeName(typeid(E))...}; }
};

// Every enumeration that content or traces name by its values' names.
using AuthoredEnumerations = EnumerationList<
    Engine::Ease, Engine::Image::FillMethod, Engine::ObstacleAvoidance, Engine::PrimitiveType,
    Engine::ShaderKind, Engine::Slider::Direction, Engine::TextAnchor,
    Quillon::Services::Collectables::eResource, Quillon::Services::StaticData::RewardButtonType,
    Gameplay::Actors::VisibleType, Gameplay::Actors::Vehicles::VehicleType,
    Gameplay::Characters::CharacterName, Gameplay::Characters::CharacterType,
    Gameplay::Characters::EntertainmentActionType, Gameplay::Characters::Control::TargetPointType,
    Gameplay::Characters::Reactions::ReactionType, Gameplay::Characters::VisualEffects::VisualEffectType,
    Gameplay::Effects::EffectEntity::EntityType, Gameplay::Events::EventStats::EventStage,
    Gameplay::Events::EventStats::EventType, Gameplay::Levels::OccasionType,
    Gameplay::Outcomes::Behavioral::WeddingRelated::ExFightOutcomeType,
    Gameplay::Outcomes::Spawning::SpawningType, Gameplay::UserInterface::TextProvider::PopupTextType>;

// googletest builds a fresh fixture per enumeration and test, so the log starts anew with each
// one.
template <class E>
class AuthoredEnumeration : public ::testing::Test {
  protected:
    // `text` read as content writes the field, onto `value`.
    static E read(E value, const std::string& text) {
        // `value` is this function's own copy, bound by reference: a successful read overwrites
        // it, and a refused one leaves the caller's starting value to be returned. `text` is
        // pasted in as raw JSON, so a name must arrive with its quotes and a number without them.
        Testing::ReadAuthored([&value](Engine::FieldVisitor& f) { Engine::Bind(f, "value", value); },
                              R"({"value": )" + text + "}");
        return value;
    }

    Engine::LogCapture log;
};
TYPED_TEST_SUITE(AuthoredEnumeration, AuthoredEnumerations::Types);

// Each name stands for one value and each value has one name, and a name written in content (or the
// value's number, which stored data may hold) reads back as its value, which prints as that name again.
TYPED_TEST(AuthoredEnumeration, NamesAreUniqueAndReadBackAsTheirValues) {
    using E = TypeParam;
    const auto entries = Engine::EnumEntries<E>();
    ASSERT_FALSE(entries.empty());
    // The last entry's value serves as a starting point that differs from the expected result.
    const E other = entries.back().value;
    std::set<std::string_view> seenNames;
    std::set<int> seenValues;
    for (const auto& [value, name] : entries) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seenNames.insert(name).second) << "the name is given twice";
        EXPECT_TRUE(seenValues.insert(static_cast<int>(value)).second) << "the value has two names";
        // Starting from the expected value would let a read that does nothing pass. For values A,
        // B, C the reads of A and B start from C, and the read of C starts from A.
        const E start = value == other ? entries.front().value : other;
        EXPECT_EQ(this->read(start, '"' + std::string(name) + '"'), value);
        EXPECT_EQ(this->read(start, std::to_string(static_cast<int>(value))), value);
        EXPECT_EQ(Engine::EnumName(value), name);
        EXPECT_EQ(ToString(value), name);
    }
    // The message is evaluated only when the expectation fails, which is when the log holds a
    // line, so front() is never called on an empty list.
    EXPECT_TRUE(this->log.Empty()) << this->log.Lines().front();
}

// A name or a number the enumeration does not hold keeps the value the field had, in one line naming it;
// a name in other letters is another name.
TYPED_TEST(AuthoredEnumeration, ANameOrNumberItDoesNotHoldIsRefusedInOneLine) {
    using E = TypeParam;
    const auto entries = Engine::EnumEntries<E>();
    ASSERT_FALSE(entries.empty());
    const E start = entries.back().value;
    // Ends one past the greatest value held, and never below 0: values 0, 1 and 2 give 3, which no
    // entry has.
    int unused = 0;
    for (const auto& entry : entries) unused = std::max(unused, static_cast<int>(entry.value) + 1);
    std::string shouted(entries.front().name);
    // Swaps the case of each letter, so "Limo" would become "lIMO". The parameter is an unsigned
    // char because islower, toupper and tolower are undefined for negative char values.
    std::transform(shouted.begin(), shouted.end(), shouted.begin(), [](unsigned char c) {
        return static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
    });
    for (const std::string& text : {std::string(R"("NoSuchValue")"), std::to_string(unused),
                                    '"' + shouted + '"', std::string(R"("")")}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so that the single line expected below belongs to this read and
        // not to an earlier one.
        this->log.Clear();
        EXPECT_EQ(this->read(start, text), start);
        // Fatal on a mismatch, because the next check takes the first line and needs it to exist.
        ASSERT_EQ(this->log.Lines().size(), 1u);
        // "value" is the field name that read() binds, so the line must say which field was
        // refused.
        EXPECT_NE(this->log.Lines().front().find("value: "), std::string::npos) << this->log.Lines().front();
    }
}

// A file that cannot be opened yields an empty string rather than an error.
std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An enumeration declared with its names is checked above only when it is in the list: every one in the
// sources must be.
TEST(AuthoredEnumerationList, HoldsEveryEnumerationTheSourcesDeclareWithNames) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(WEDDING_SOURCE_CONTENT_DIR).parent_path();
    // Captures the macro's first argument when the macro opens the line, as in
    // "ENGINE_NAMED_ENUM(Ease," giving "Ease". A line that begins with #define does not match, so
    // the macro's own definition is not counted.
    const std::regex declaration(R"(^\s*ENGINE_NAMED_(?:MEMBER_)?ENUM\((\w+),)");
    std::vector<std::string> declared;
    for (const char* layer : {"engine", "framework", "game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            // Matched line by line, so that ^ stands for the start of a line. The capture points
            // into `line` and is copied into `declared` before the next getline overwrites it.
            std::istringstream lines(readWhole(entry.path()));
            std::smatch match;
            for (std::string line; std::getline(lines, line);)
                if (std::regex_search(line, match, declaration)) declared.push_back(match[1]);
        }
    }
    // Without a minimum, a renamed macro would leave the list empty and the loop below would pass
    // having compared nothing.
    ASSERT_GE(declared.size(), 5u) << "the declarations are no longer recognised";
    // Both sides are short names: a nested enumeration such as Engine::Slider::Direction is
    // compared as "Direction".
    const std::vector<std::string> listed = AuthoredEnumerations::Names();
    for (const std::string& name : declared)
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
            << name << " is declared with its names but not in the list of authored enumerations";
}

}  // namespace
