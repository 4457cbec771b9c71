/*
 * Checks two kinds of data kept as text through one BaseDataSaver: a record written as JSON, and a
 * stored moment that is read back as elapsed seconds. The tests write through the class under
 * check or straight through the saver, which is how unreadable text gets in, then read back and
 * look at the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/JsonSaver.h"
#include "framework/services/saving/QuitTimeSaver.h"

namespace Fixture {

// Type and macro share this namespace because nlohmann finds the generated conversion functions by
// argument-dependent lookup, which searches the namespace of the record.
struct Record {
    int level = 0;
    std::vector<std::string> names;
    bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, level, names)

}  // namespace Fixture

namespace {

using Quillon::Services::Savings::BaseDataSaver;
using Quillon::Services::Savings::JsonSaver;
using Quillon::Services::Savings::QuitTimeSaver;

class Savers : public ::testing::Test {
  protected:
    Savers() { Engine::Preferences::Close(); }
    ~Savers() override { Engine::Preferences::Close(); }
    Engine::LogCapture log;
    BaseDataSaver saver;
};

TEST_F(Savers, AJsonRecordReadsBackWhatWasSaved) {
    JsonSaver json(saver);
    Fixture::Record record{4, {"Anna", "Tom"}};
    // A read that finds nothing also resets the record: the level 4 and both names set above are
    // gone afterwards.
    EXPECT_FALSE(json.HasSave(record, "Record"));
    EXPECT_EQ(record, Fixture::Record{});

    json.Save(Fixture::Record{4, {"Anna", "Tom"}}, "Record");
    EXPECT_TRUE(json.HasSave(record, "Record"));
    EXPECT_EQ(record, (Fixture::Record{4, {"Anna", "Tom"}}));
    EXPECT_TRUE(log.Empty());
}

TEST_F(Savers, AJsonRecordThatNoLongerReadsGivesFalseAndALogLine) {
    JsonSaver json(saver);
    Fixture::Record record{1, {"x"}};
    for (const char* text : {"{not json", "{\"level\": \"four\"}", ""}) {
        saver.SetString("Record", text);
        EXPECT_FALSE(json.HasSave(record, "Record")) << text;
        EXPECT_EQ(record, Fixture::Record{}) << text;
    }
    EXPECT_EQ(log.Lines().size(), 3u);
}

// The stored text of a moment on the wall clock.
std::string storedText(std::chrono::system_clock::time_point at) {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count());
}

TEST_F(Savers, QuitTimeGivesTheSecondsSinceItWasStoredCappedBelowADay) {
    using namespace std::chrono_literals;
    // The clock lambda holds this variable by reference, so moving now forward moves the saver's
    // time without any waiting.
    std::chrono::system_clock::time_point now{1'800'000'000s};
    QuitTimeSaver quitTime(saver, "QuitTime", [&now] { return now; });
    float seconds = -1.0f;
    EXPECT_FALSE(quitTime.TryGetPastTime(seconds));
    EXPECT_EQ(seconds, 0.0f);

    quitTime.Save();
    std::string stored;
    EXPECT_TRUE(saver.TryGetString("QuitTime", stored));
    EXPECT_EQ(stored, storedText(now));
    now += 1500ms;
    EXPECT_TRUE(quitTime.TryGetPastTime(seconds));
    EXPECT_FLOAT_EQ(seconds, 1.5f);

    struct Case {
        std::chrono::microseconds ago;
        float expected;
    };
    // The cap applies only past 24 hours and gives a second less than a day: 24 h + 1 s is 86,401
    // s but reads as 86,399, which is below the result for exactly 24 h.
    for (const Case& c : std::vector<Case>{{10s, 10.0f},
                                           {23h, 82'800.0f},
                                           {24h, 86'400.0f},  // a day exactly is still read as it is
                                           {24h + 1s, 86'399.0f},
                                           {48h, 86'399.0f}}) {
        saver.SetString("QuitTime", storedText(now - c.ago));
        EXPECT_TRUE(quitTime.TryGetPastTime(seconds));
        EXPECT_FLOAT_EQ(seconds, c.expected) << c.ago.count() << " us ago";
    }
    EXPECT_TRUE(log.Empty());

    // Text that is no number gives false and zero just as an absent key does, but it also leaves a
    // log line.
    saver.SetString("QuitTime", "yesterday");
    EXPECT_FALSE(quitTime.TryGetPastTime(seconds));
    EXPECT_EQ(seconds, 0.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
