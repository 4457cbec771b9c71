/*
 * Feeds small JSON texts to the engine's reader through the fixture settings type, then checks the
 * values read, the lines logged and the references queued. Each reading takes one path: parse a
 * text, wrap the node in a JsonReader, and let the settings' own Fields call pull the values out
 * by name. The settings object must exist beforehand, because a field that is absent or refused
 * keeps what the object already holds. References to other assets are not followed here; they are
 * collected for a later step.
 */
#include "engine/content/JsonReader.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ContentFixtureTypes.h"
#include "engine/core/Log.h"

namespace Testing::Content {
namespace {

using nlohmann::json;

// Every plain value of the settings, for comparing one reading against another.
std::string describe(const FixtureSettings& s) {
    std::ostringstream out;
    out << s.count << '|' << s.big << '|' << s.speed << '|' << s.ratio << '|' << s.enabled << '|' << s.title
        << '|' << s.drag.x << ',' << s.drag.y << '|' << s.offset.x << ',' << s.offset.y << ',' << s.offset.z
        << '|' << s.tint.r << ',' << s.tint.g << ',' << s.tint.b << ',' << s.tint.a << '|'
        << static_cast<int>(s.kind) << '|';
    for (int n : s.numbers) out << n << ',';
    out << '|' << s.row.name << ',' << s.row.weight << '|';
    for (auto& r : s.rows) out << r.name << ':' << r.weight << ',';
    out << '|' << (s.shape ? "shape" : "none") << '|' << s.shapes.size();
    return out.str();
}

// Holds what one read leaves behind besides the values: the queued references and the captured
// log. Tests that loop over cases make a new one per case, so lines from one case cannot be
// counted in the next.
struct Reading {
    Engine::PendingReferences references;
    Engine::LogCapture log;

    void Read(const json& node, FixtureSettings& into) {
        Engine::ReadContext context{"content/Assets/Settings.json", &references, false, true};
        // The empty starting path makes top-level fields report as plain names, such as "count",
        // while nested ones build on their parent, as in "rows[0].weight".
        Engine::JsonReader reader(node, context, "");
        // The settings type drives the read by naming its fields to the reader, so only fields
        // that its Fields method lists can be filled.
        into.Fields(reader);
    }
};

TEST(JsonReader, AbsentFieldsKeepTheValuesANewAssetStartsWith) {
    Reading reading;
    FixtureSettings read, fresh;
    reading.Read(json::object(), read);
    EXPECT_EQ(describe(read), describe(fresh));
    EXPECT_TRUE(reading.log.Empty());
}

TEST(JsonReader, ReadsEveryKindOfField) {
    Reading reading;
    FixtureSettings s;
    // The values are picked to differ in form as well as content: big does not fit in 32 bits,
    // speed is a whole number read into a float, drag is an object while offset is an array, and
    // some nested rows and shapes leave fields out.
    reading.Read(json::parse(R"({
        "count": 12, "big": 5000000000, "speed": 3, "ratio": 0.5, "enabled": false, "title": "Hello",
        "drag": {"x": 2, "y": 3}, "offset": [4, 5, 6], "tint": "#FF000080", "kind": "Third",
        "numbers": [9, 8, 7], "row": {"name": "main"}, "rows": [{"weight": 4}, {"name": "b", "weight": 1.5}],
        "shape": {"type": "FixtureSquare", "side": 3},
        "shapes": [{"type": "FixtureCircle", "radius": 2}, {"type": "FixtureSquare"}]
    })"),
                 s);
    EXPECT_TRUE(reading.log.Empty());
    EXPECT_EQ(s.count, 12);
    EXPECT_EQ(s.big, 5000000000LL);
    EXPECT_FLOAT_EQ(s.speed, 3.0f);
    EXPECT_DOUBLE_EQ(s.ratio, 0.5);
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.title, "Hello");
    EXPECT_EQ(s.drag, glm::vec2(2, 3));
    EXPECT_EQ(s.offset, glm::vec3(4, 5, 6));
    EXPECT_FLOAT_EQ(s.tint.r, 1.0f);
    EXPECT_FLOAT_EQ(s.tint.g, 0.0f);
    // The last hex pair is the alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance instead of an exact comparison.
    EXPECT_NEAR(s.tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(s.kind, FixtureKind::Third);
    EXPECT_EQ(s.numbers, (std::vector<int>{9, 8, 7}));
    EXPECT_EQ(s.row.name, "main");
    EXPECT_FLOAT_EQ(s.row.weight, 2.0f);  // absent inside a nested row: the row's own default
    ASSERT_EQ(s.rows.size(), 2u);
    // The first row authors only its weight, so its name falls back to the row's own default, just
    // as the weight of the single row above does.
    EXPECT_EQ(s.rows[0].name, "row");
    EXPECT_FLOAT_EQ(s.rows[0].weight, 4.0f);
    EXPECT_EQ(s.rows[1].name, "b");
    auto* square = dynamic_cast<FixtureSquare*>(s.shape.get());
    // The cast picks out the concrete class that the "type" entry selected. The check must be
    // fatal, because the next line dereferences the pointer.
    ASSERT_NE(square, nullptr);
    EXPECT_FLOAT_EQ(square->side, 3.0f);
    ASSERT_EQ(s.shapes.size(), 2u);
    auto* circle = dynamic_cast<FixtureCircle*>(s.shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 2.0f);
    EXPECT_NE(dynamic_cast<FixtureSquare*>(s.shapes[1].get()), nullptr);
}

TEST(JsonReader, EnumerationsReadByNameOrNumberAndColoursByHexOrArray) {
    struct Case {
        const char* text;
        FixtureKind kind;
        glm::vec4 tint;
    };
    // A number selects an enumerator by its value and not by its position: 5 gives Third and 1.0
    // gives Second, since a float without a fraction counts as whole. A colour of six hex digits
    // gets an alpha of 1, so "#000000" is opaque black.
    const Case cases[] = {
        {R"({"kind": "First", "tint": [0.5, 0.25, 0, 1]})", FixtureKind::First, {0.5f, 0.25f, 0.0f, 1.0f}},
        {R"({"kind": 5, "tint": "#000000"})", FixtureKind::Third, {0.0f, 0.0f, 0.0f, 1.0f}},
        {R"({"kind": 1.0, "tint": {"x": 1, "y": 0, "z": 1, "w": 0}})",
         FixtureKind::Second,
         {1.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Reading reading;
        FixtureSettings s;
        // Starting from Second means that the rows expecting First and Third pass only if the
        // reader really writes the field.
        s.kind = FixtureKind::Second;
        reading.Read(json::parse(c.text), s);
        EXPECT_TRUE(reading.log.Empty()) << c.text;
        EXPECT_EQ(s.kind, c.kind) << c.text;
        EXPECT_EQ(s.tint, c.tint) << c.text;
    }
}

// Each malformed value: exactly one line naming the file and the field's path, and the field keeps its
// default.
TEST(JsonReader, AMalformedValueIsReportedOnceByFileAndFieldAndKeepsItsDefault) {
    struct Case {
        const char* text;
        const char* line;
    };
    const std::string file = "content/Assets/Settings.json: ";
    // Several rows sit just past a limit. 3000000000 is whole but above the 32-bit maximum of
    // 2147483647, so it is out of range, while 1.5 is not an integer at all. 1e39 is a valid
    // double but exceeds the largest float, about 3.4028e38. For kind, 2 is refused although it
    // lies between the accepted 1 and 5, and 5000000000 is reported in full, not wrapped to 32
    // bits.
    const Case cases[] = {
        {R"({"count": "many"})", "count: expected an integer"},
        {R"({"count": 1.5})", "count: expected an integer"},
        {R"({"count": 3000000000})", "count: integer out of range"},
        {R"({"big": 1e30})", "big: expected an integer"},
        {R"({"speed": "fast"})", "speed: expected a number"},
        {R"({"enabled": 1})", "enabled: expected true or false"},
        {R"({"title": 5})", "title: expected a string"},
        {R"({"title": null})", "title: expected a string"},
        {R"({"kind": "Purple"})", "kind: unknown value 'Purple'"},
        {R"({"kind": [1]})", "kind: expected a value name or number"},
        {R"({"kind": 7})", "kind: no value numbered 7"},
        {R"({"kind": 2})", "kind: no value numbered 2"},
        {R"({"kind": -1})", "kind: no value numbered -1"},
        {R"({"kind": 5000000000})", "kind: no value numbered 5000000000"},
        {R"({"speed": 1e39})", "speed: number out of range"},
        {R"({"speed": -3.5e38})", "speed: number out of range"},
        {R"({"drag": [1, 1e39]})", "drag: number out of range"},
        {R"({"offset": {"x": 1, "y": 2, "z": -1e300}})", "offset: number out of range"},
        {R"({"tint": [1, 1, 1e39, 1]})", "tint: number out of range"},
        {R"({"drag": [1, 2, 3]})", "drag: expected an array of 2 numbers"},
        {R"({"drag": [1, "a"]})", "drag: expected an array of 2 numbers"},
        {R"({"offset": {"x": 1, "y": 2}})", "offset: expected an array of 3 numbers"},
        {R"({"tint": "#12345"})", "tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"tint": "#GG0000"})", "tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {R"({"numbers": 5})", "numbers: expected an array"},
        {R"({"numbers": {"0": 1}})", "numbers: expected an array"},
        {R"({"row": []})", "row: expected an object"},
        {R"({"rows": {}})", "rows: expected an array"},
        {R"({"shape": {"type": "FixtureHexagon"}})", "shape: unknown type 'FixtureHexagon'"},
        {R"({"shape": {"radius": 2}})", "shape: expected an object with a \"type\""},
        {R"({"shape": "FixtureCircle"})", "shape: expected an object with a \"type\""},
        {R"({"first": 12})", "first: expected an asset id or null"},
    };
    for (const Case& c : cases) {
        Reading reading;
        FixtureSettings s, fresh;
        reading.Read(json::parse(c.text), s);
        // Fatal, because the next check indexes the first line and an empty log would have none.
        ASSERT_EQ(reading.log.Lines().size(), 1u) << c.text;
        EXPECT_EQ(reading.log.Lines()[0], file + c.line) << c.text;
        // The comparison covers each component of the vectors, so [1, 1e39] for drag must be
        // refused as a whole and not leave a new x beside the old y.
        EXPECT_EQ(describe(s), describe(fresh)) << c.text;
        EXPECT_TRUE(reading.references.assets.empty()) << c.text;
    }
}

// The float range's own ends still read; a double takes what JSON can write.
TEST(JsonReader, NumbersAtTheEndsOfTheFloatRangeRead) {
    Reading reading;
    FixtureSettings s;
    // 3.4028234663852886e38 is the largest finite float written as a double, so it must convert
    // without being taken for an overflow. 1e-45 lies below the smallest normal float and must
    // still be read without a report. The ratio of 1e300 would overflow a float but fits its
    // double.
    reading.Read(json::parse(R"({"speed": -3.4028234663852886e38, "drag": [3.4028234663852886e38, 1e-45],
                                 "ratio": 1e300})"),
                 s);
    EXPECT_TRUE(reading.log.Empty());
    EXPECT_EQ(s.speed, std::numeric_limits<float>::lowest());
    EXPECT_EQ(s.drag.x, std::numeric_limits<float>::max());
    EXPECT_DOUBLE_EQ(s.ratio, 1e300);
}

TEST(JsonReader, AFaultInsideASequenceNamesTheElementAndSparesTheOthers) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        std::string expected;  // numbers | rows | shapes
    };
    // A bad element keeps its slot, so later elements keep their index: [1, "two", 3] reads as 1,
    // 0, 3. A bad row becomes a default row, "row:2", and a shape of unknown type becomes null. In
    // the expected text the bars separate numbers, rows and shapes, and a lone 0 stands for no
    // shapes.
    const Case cases[] = {
        {R"({"numbers": [1, "two", 3]})", {"numbers[1]: expected an integer"}, "1,0,3,||0"},
        // A row that is not an object is reported once, not once for each of its fields.
        {R"({"rows": [7, {"name": "ok"}]})", {"rows[0]: expected an object"}, "|row:2,ok:2,|0"},
        {R"({"rows": [{"weight": "heavy"}]})", {"rows[0].weight: expected a number"}, "|row:2,|0"},
        {R"({"shapes": [{"type": "FixtureHexagon"}, {"type": "FixtureCircle"}]})",
         {"shapes[0]: unknown type 'FixtureHexagon'"},
         "||null,circle"},
    };
    for (const Case& c : cases) {
        Reading reading;
        FixtureSettings s;
        // The default numbers 1 and 2 would otherwise show up in the expected text of the cases
        // that do not author the list.
        s.numbers.clear();
        reading.Read(json::parse(c.text), s);
        std::vector<std::string> expectedLines;
        for (auto& line : c.lines) expectedLines.push_back("content/Assets/Settings.json: " + line);
        EXPECT_EQ(reading.log.Lines(), expectedLines) << c.text;
        std::ostringstream got;
        for (int n : s.numbers) got << n << ',';
        got << '|';
        for (auto& r : s.rows) got << r.name << ':' << r.weight << ',';
        got << '|';
        if (s.shapes.empty()) got << 0;
        for (std::size_t i = 0; i < s.shapes.size(); ++i)
            got << (i ? "," : "")
                << (!s.shapes[i]                                      ? "null"
                    : dynamic_cast<FixtureCircle*>(s.shapes[i].get()) ? "circle"
                                                                      : "other");
        EXPECT_EQ(got.str(), c.expected) << c.text;
    }
}

TEST(JsonReader, AnAuthoredSequenceReplacesTheDefaultOne) {
    Reading reading;
    FixtureSettings s;  // numbers start as {1, 2}
    // The list is replaced and not merged: {1, 2} with [5] authored gives {5}, not {5, 2} or {1,
    // 2, 5}. An authored empty list gives an empty one.
    reading.Read(json::parse(R"({"numbers": [5], "rows": []})"), s);
    EXPECT_EQ(s.numbers, std::vector<int>{5});
    EXPECT_TRUE(s.rows.empty());
}

TEST(JsonReader, ReferencesWaitForResolutionAndAuthoredNullIsNull) {
    Reading reading;
    FixtureSettings s;
    FixtureNode placeholder;
    // The pointer starts non-null so that an authored null, which must overwrite it, can be told
    // from a field that was skipped.
    s.first = &placeholder;
    reading.Read(json::parse(R"({"first": null, "nodes": ["a", null, "b"]})"), s);
    EXPECT_EQ(s.first, nullptr);
    // Only the two ids are queued; the null between them needs no lookup. The queued field path
    // keeps the authored index, so "b" is nodes[2] although it is the second entry in the queue.
    ASSERT_EQ(reading.references.assets.size(), 2u);
    EXPECT_EQ(reading.references.assets[0].target, "a");
    EXPECT_EQ(reading.references.assets[0].field, "nodes[0]");
    EXPECT_EQ(reading.references.assets[1].field, "nodes[2]");
    // The list already has its full length of three, with null in each slot, so that resolving can
    // later fill slots 0 and 2 in place.
    EXPECT_EQ(s.nodes, (std::vector<FixtureNode*>{nullptr, nullptr, nullptr}));
}

}  // namespace
}  // namespace Testing::Content
