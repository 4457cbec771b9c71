/*
 * Checks the preference store through its static interface and through the files it leaves on
 * disk. A test usually writes or opens a file in its own scratch folder, sets and reads values,
 * then inspects the JSON, the neighbouring files and the captured log lines. Since the store is
 * shared by the whole process, the fixture closes it after each test, and reopening stands for a
 * restart of the program. The later fixture builds on a store with a backup to test checksums and
 * recovery. Many tests count log lines exactly, so an additional message is a failure too.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "support/CaseName.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;
using nlohmann::json;

// Binary mode keeps the bytes as they are, which the byte-for-byte comparisons below need. A file
// that cannot be opened reads as an empty string, on which json::parse then throws.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces the whole content without translating line ends. The parent folder has to exist
// already, as a stream does not create it.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fresh folder per test and a closed store afterwards, so no test sees another's values.
class PreferencesTest : public ::testing::Test {
  protected:
    // The folder is emptied first because a run that was stopped midway may have left files in it.
    PreferencesTest() {
        folder = Testing::ScratchFolder("wedding-prefs");
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.json";
    }
    // The store is closed while its folder still exists. In the other order, anything Close had to
    // write would meet a missing folder.
    ~PreferencesTest() override {
        Preferences::Close();
        fs::remove_all(folder);
    }

    // Reads the disk anew on each call, so it shows what has really been written and not what the
    // store holds in memory.
    json fileJson() const { return json::parse(readText(file)); }

    // Being a member of the fixture, the capture is in place before the test body opens a store,
    // and it outlives the Close in the destructor.
    Engine::LogCapture log;
    fs::path folder;
    fs::path file;
};

TEST_F(PreferencesTest, ValuesSurviveCloseAndOpenWithTheirTypes) {
    ASSERT_TRUE(Preferences::Open(file.string()));
    Preferences::SetInt("CurrentLevel", 7);
    // INT_MIN is spelled as a subtraction because 2147483648 does not fit an int, so negating that
    // literal would give a wider type.
    Preferences::SetInt("Negative", -2147483647 - 1);
    Preferences::SetFloat("Volume", 0.1f);
    // The largest float is about 3.40282347e38, while its shortest decimal, 3.4028235e38, is
    // slightly more. A range check on the parsed double must therefore accept numbers that still
    // round to a finite float.
    Preferences::SetFloat("Largest", -std::numeric_limits<float>::max());  // its shortest decimal is past it
    Preferences::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    Preferences::SetString("Name", "Ann \"&\" Bob");
    Preferences::SetString("Empty", "");
    Preferences::Close();
    // Closing forgets the values, so the reads after the next Open can only come from the file.
    EXPECT_FALSE(Preferences::HasKey("CurrentLevel"));

    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetInt("CurrentLevel", 1), 7);
    EXPECT_EQ(Preferences::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("Largest"), -std::numeric_limits<float>::max());
    EXPECT_EQ(Preferences::GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Preferences::GetString("Name"), "Ann \"&\" Bob");
    EXPECT_TRUE(Preferences::HasKey("Empty"));
    EXPECT_EQ(Preferences::GetString("Empty", "default"), "");
    EXPECT_TRUE(log.Empty());
}

TEST_F(PreferencesTest, AbsentKeysAndOtherTypesAnswerTheDefault) {
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_FALSE(fs::exists(file));  // nothing is written before the first set
    EXPECT_EQ(Preferences::GetInt("Missing", 5), 5);
    EXPECT_EQ(Preferences::GetString("Missing", "x"), "x");
    Preferences::SetString("Key", "text");
    // A getter does not convert: a key that holds text counts as absent for the number getters,
    // and the caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("Key", 3), 3);
    EXPECT_EQ(Preferences::GetFloat("Key", 1.5f), 1.5f);
    Preferences::SetInt("Key", 4);  // a set of another type replaces the value
    EXPECT_EQ(Preferences::GetInt("Key"), 4);
    EXPECT_EQ(Preferences::GetString("Key", "gone"), "gone");
}

TEST_F(PreferencesTest, EverySetAndDeleteIsInTheFileAtOnce) {
    ASSERT_TRUE(Preferences::Open(file.string()));
    Preferences::SetInt("CurrentLevel", 2);
    EXPECT_EQ(fileJson()["ints"]["CurrentLevel"], 2);
    Preferences::SetInt("CurrentLevel", 3);
    EXPECT_EQ(fileJson()["ints"]["CurrentLevel"], 3);
    Preferences::SetFloat("Speed", 0.25f);
    // 0.25 is exact in binary, so the float and the double read back from the JSON compare equal.
    EXPECT_EQ(fileJson()["floats"]["Speed"], 0.25);
    Preferences::SetString("Save", "{\"a\":1}");
    EXPECT_EQ(fileJson()["strings"]["Save"], "{\"a\":1}");
    // A key lives in one section at a time. Setting it as a string has to take it out of "ints",
    // or the next load would find the same key twice.
    Preferences::SetString("CurrentLevel", "moved");
    EXPECT_FALSE(fileJson()["ints"].contains("CurrentLevel"));
    EXPECT_EQ(fileJson()["strings"]["CurrentLevel"], "moved");
    Preferences::DeleteKey("Speed");
    EXPECT_FALSE(fileJson()["floats"].contains("Speed"));
    Preferences::DeleteAll();
    json emptied = fileJson();
    // The checksum is taken out before comparing so that the test pins down the three sections
    // alone.
    emptied.erase("checksum");
    EXPECT_EQ(emptied, json::parse(R"({"ints": {}, "floats": {}, "strings": {}})"));
    // Writes go through a temporary file that is renamed onto the store, so none may remain after
    // a finished write.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(PreferencesTest, AMissingFolderIsCreated) {
    // Two levels of folders are missing here, so creating just the last one would not be enough.
    const fs::path nested = folder / "a" / "b" / "prefs.json";
    ASSERT_TRUE(Preferences::Open(nested.string()));
    Preferences::SetInt("CurrentLevel", 4);
    EXPECT_EQ(json::parse(readText(nested))["ints"]["CurrentLevel"], 4);
}

TEST_F(PreferencesTest, AStaleTemporaryFileFromACrashNeverReplacesTheStore) {
    // A crash after the temporary file was written but before the rename leaves both files behind.
    writeText(file, R"({"ints": {"CurrentLevel": 9, "EventBudget": 120}})");
    // The temporary file is cut off in the middle of a key and holds a different level, 10 instead
    // of 9, so using it in any way would show.
    writeText(file.string() + ".tmp", R"({"ints": {"CurrentLevel": 10, "EventBu)");
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 9);
    EXPECT_EQ(Preferences::GetInt("EventBudget"), 120);
    // This write needs the temporary name itself, so it must get past the stale file and leave
    // nothing under that name.
    Preferences::SetInt("PlayerEarnings", 30);
    const json stored = fileJson();
    EXPECT_EQ(stored["ints"]["CurrentLevel"], 9);
    EXPECT_EQ(stored["ints"]["PlayerEarnings"], 30);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    // The store above has no checksum, which is accepted without a message.
    EXPECT_TRUE(log.Empty());
}

// One file content that cannot be used at all, with the name under which the test suite lists it.
struct CorruptCase {
    const char* name;
    const char* text;
};
// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

class CorruptPreferences : public PreferencesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPreferences, IsMovedAsideWithOneLogLineAndTheStoreStartsEmpty) {
    const std::string text = GetParam().text;
    writeText(file, text);
    ASSERT_TRUE(Preferences::Open(file.string()));
    const fs::path aside = file.string() + ".corrupt-1";
    // The single line has to name both the store and the place it was moved to, so that a player's
    // data can be found again.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(aside.string()), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(readText(aside), text);  // what the player had is kept, byte for byte
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(Preferences::HasKey("CurrentLevel"));

    // The first set after the move creates a new store at the original path and must leave the
    // file set aside as it was.
    Preferences::SetInt("CurrentLevel", 1);
    EXPECT_EQ(fileJson()["ints"]["CurrentLevel"], 1);
    EXPECT_EQ(readText(aside), text);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CorruptPreferences,
                         ::testing::Values(CorruptCase{"Empty", ""},
                                           CorruptCase{"Truncated", R"({"ints": {"CurrentLevel": 3)"},
                                           CorruptCase{"NotAnObject", R"([1, 2, 3])"},
                                           CorruptCase{"AString", R"("prefs")"}),
                         Testing::CaseName{});

// One part of an otherwise good file that the store cannot take: `fragment` goes into `section` (empty:
// at the top; "after": behind the file's last brace), and `dropped` is the name the log line gives it.
struct BadValueCase {
    // The name is used for the listing only; the other fields drive Text() and the check of the
    // log line.
    const char* name;
    const char* section;
    const char* fragment;
    const char* dropped;
};
void PrintTo(const BadValueCase& c, std::ostream* os) {
    *os << c.name;
}

class OneBadValue : public PreferencesTest, public ::testing::WithParamInterface<BadValueCase> {
  protected:
    // Builds the file around the fragment. With section "ints" and fragment "Big": 3.5 the first
    // section becomes {"CurrentLevel": 7, "PlayerEarnings": 300, "Big": 3.5}, and the other two
    // stay as they are. The fragment comes after the good keys, so loading has to carry on past it
    // without losing what was read before.
    std::string Text() const {
        const BadValueCase& c = GetParam();
        // The comma belongs to the fragment because each section already holds an entry; for other
        // sections nothing is added, and the JSON stays well formed.
        auto in = [&c](const std::string& section) {
            return section == c.section ? std::string(", ") + c.fragment : std::string();
        };
        std::string top = std::string(c.section).empty() ? std::string(", ") + c.fragment : "";
        return R"({"ints": {"CurrentLevel": 7, "PlayerEarnings": 300)" + in("ints") +
               R"(}, "floats": {"Music": 0.5)" + in("floats") + R"(}, "strings": {"Name": "Ann")" +
               in("strings") + "}" + top + "}" + (std::string(c.section) == "after" ? c.fragment : "");
    }
};

// Unlike a file that cannot be parsed at all, a single bad entry must not cost the player the
// rest, so no file may be set aside here.
TEST_P(OneBadValue, LosesOnlyItsOwnKeyWithOneLineNamingItAndEveryOtherKeyLoads) {
    writeText(file, Text());
    ASSERT_TRUE(Preferences::Open(file.string()));
    ASSERT_EQ(log.Lines().size(), 1u) << Text();
    EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(GetParam().dropped), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(Preferences::GetInt("PlayerEarnings"), 300);
    EXPECT_EQ(Preferences::GetFloat("Music"), 0.5f);
    EXPECT_EQ(Preferences::GetString("Name"), "Ann");
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));

    // The next write keeps every good key, and the file then loads with nothing to say.
    Preferences::SetInt("EventBudget", 40);
    Preferences::Close();
    log.Clear();
    ASSERT_TRUE(Preferences::Open(file.string()));
    // The text after << is evaluated only when the expectation fails, so Lines()[0] is not reached
    // on an empty log.
    EXPECT_TRUE(log.Empty()) << log.Lines()[0];
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(Preferences::GetString("Name"), "Ann");
    EXPECT_EQ(Preferences::GetInt("EventBudget"), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Values, OneBadValue,
    ::testing::Values(
        BadValueCase{"FloatBeyondFloat", "floats", R"("Volume": 1e39)", "floats.Volume"},
        BadValueCase{"FloatBeyondDouble", "floats", R"("Volume": -1e300)", "floats.Volume"},
        BadValueCase{"NullAmongFloats", "floats", R"("Volume": null)", "floats.Volume"},
        BadValueCase{"IntOf2To31", "ints", R"("Big": 2147483648)", "ints.Big"},
        BadValueCase{"IntBelowIntMin", "ints", R"("Big": -2147483649)", "ints.Big"},
        BadValueCase{"IntBeyondLongLong", "ints", R"("Big": 18446744073709551615)", "ints.Big"},
        BadValueCase{"StringAmongInts", "ints", R"("Big": "3")", "ints.Big"},
        BadValueCase{"FractionAmongInts", "ints", R"("Big": 3.5)", "ints.Big"},
        BadValueCase{"ObjectAmongStrings", "strings", R"("Save": {"a": 1})", "strings.Save"},
        BadValueCase{"KeyInTwoSections", "strings", R"("CurrentLevel": "x")", "strings.CurrentLevel"},
        BadValueCase{"FloatBeyondAnyNumber", "floats", R"("Volume": 1e400)", "floats.Volume"},
        BadValueCase{"IntBeyondAnyNumber", "ints", R"("Big": 1e400)", "ints.Big"},
        BadValueCase{"TextNotUtf8", "strings", "\"Save\": \"B\xffob\"", "strings.Save"},
        BadValueCase{"TextWithAControlByte", "strings", "\"Save\": \"a\x01b\"", "strings.Save"},
        BadValueCase{"TextWithALoneSurrogate", "strings", R"("Save": "\ud800")", "strings.Save"},
        BadValueCase{"KeyNotUtf8", "ints", "\"B\xc0\xafig\": 3", "ints.B??ig"},
        BadValueCase{"DuplicateKeyKeepsTheFirst", "ints", R"("CurrentLevel": 1)", "ints.CurrentLevel"},
        BadValueCase{"SecondSectionOfOneType", "", R"("ints": {"Extra": 3})", "second section"},
        BadValueCase{"BytesAfterTheEnd", "after", "}}garbage", "after its end"},
        BadValueCase{"UnknownSection", "", R"("bools": {"Sound": true})", "bools"},
        BadValueCase{"UnknownSectionNotAnObject", "", R"("bools": 1)", "bools"}),
    Testing::CaseName{});

// The damage is limited to the section: "ints" is dropped as a whole, while "strings" behind it
// still loads.
TEST_F(PreferencesTest, ASectionThatIsNotAnObjectLosesOnlyItselfWithOneLine) {
    writeText(file, R"({"ints": [1], "strings": {"Name": "Ann"}})");
    ASSERT_TRUE(Preferences::Open(file.string()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("\"ints\""), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(Preferences::GetString("Name"), "Ann");
}

// Replacing a file by renaming onto the link's own path would turn the link into a plain file and
// leave its target outdated. The store must resolve the link first and do the rename at the
// target.
TEST_F(PreferencesTest, ALinkAsThePathWritesThroughToItsFileAndStaysALink) {
    struct LinkCase {
        const char* name;
        bool absolute;
        bool targetExists;
    };
    for (const LinkCase c : {LinkCase{"relative link", false, true}, LinkCase{"absolute link", true, true},
                             LinkCase{"dangling link", false, false}}) {
        // The store of the round before is closed before its files go. Removing link.json deletes
        // the link itself, not the file it points to.
        Preferences::Close();
        fs::remove_all(folder / "real");
        fs::remove(folder / "link.json");
        fs::create_directories(folder / "real");
        const fs::path real = folder / "real" / "prefs.json";
        const fs::path link = folder / "link.json";
        if (c.targetExists) writeText(real, R"({"ints": {"CurrentLevel": 3}})");
        // A relative target is resolved from the folder that holds the link, so "real/prefs.json"
        // works whatever the current directory is.
        fs::create_symlink(c.absolute ? real : fs::path("real") / "prefs.json", link);
        // Owner-only access is narrower than what a new file usually gets, so a replacement that
        // did not copy the permissions would be noticed below.
        if (c.targetExists) fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);

        ASSERT_TRUE(Preferences::Open(link.string())) << c.name;
        // A dangling link counts as a store that does not exist yet: it opens without a message,
        // and the default of 1 is returned.
        EXPECT_EQ(Preferences::GetInt("CurrentLevel", 1), c.targetExists ? 3 : 1) << c.name;
        Preferences::SetInt("CurrentLevel", 4);

        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << c.name;
        EXPECT_EQ(json::parse(readText(real))["ints"]["CurrentLevel"], 4) << c.name;
        // The temporary file may be left neither beside the link nor beside the target.
        EXPECT_FALSE(fs::exists(link.string() + ".tmp")) << c.name;
        EXPECT_FALSE(fs::exists(real.string() + ".tmp")) << c.name;
        if (c.targetExists) {
            EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write)
                << c.name << ": the replacement keeps the file's permissions";
        }
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(link.string()));
        EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 4) << c.name;
    }
    EXPECT_TRUE(log.Empty()) << log.Lines()[0];
}

// The file set aside gets its name from the target, so it ends up in "real" and not next to the
// link.
TEST_F(PreferencesTest, ACorruptFileBehindALinkGoesAsideAndTheLinkStays) {
    fs::create_directories(folder / "real");
    const fs::path real = folder / "real" / "prefs.json";
    const fs::path link = folder / "link.json";
    writeText(real, "{broken");
    fs::create_symlink(real, link);
    ASSERT_TRUE(Preferences::Open(link.string()));
    EXPECT_EQ(readText(real.string() + ".corrupt-1"), "{broken");
    Preferences::SetInt("CurrentLevel", 2);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(json::parse(readText(real))["ints"]["CurrentLevel"], 2);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Renaming over a file needs write permission on the folder, not on the file, so the system alone
// would not stop the replacement. The store has to look at the file's permissions itself.
TEST_F(PreferencesTest, AReadOnlyFileIsReadReportedOnceAndNeverReplaced) {
    const std::string text = R"({"ints": {"CurrentLevel": 5, "PlayerEarnings": 80}})";
    writeText(file, text);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 5);
    Preferences::SetInt("CurrentLevel", 6);
    Preferences::SetInt("PlayerEarnings", 90);
    Preferences::DeleteKey("PlayerEarnings");
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 6);  // kept in memory
    // Two sets and a delete all go unwritten, yet the reason is given once and not for each
    // change.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("read-only"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(readText(file), text);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

// The two links point at each other, so resolving the path never reaches a file. The store then
// has no place to write to and keeps its values in memory.
TEST_F(PreferencesTest, ALinkThatLoopsIsNeverReplaced) {
    fs::create_symlink("b.json", folder / "a.json");
    fs::create_symlink("a.json", folder / "b.json");
    Preferences::Open((folder / "a.json").string());
    Preferences::SetInt("CurrentLevel", 2);
    Preferences::SetInt("CurrentLevel", 3);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 3);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "a.json")));
    // One line covers the Open and both sets.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The number in the name goes up until a free one is found: with .corrupt-1 taken, the second file
// becomes .corrupt-2. The second Open also shows that a store can be reopened without a Close.
TEST_F(PreferencesTest, ASecondCorruptFileNeverOverwritesTheFirstOneMovedAside) {
    writeText(file, "first");
    ASSERT_TRUE(Preferences::Open(file.string()));
    writeText(file, "second");
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(readText(file.string() + ".corrupt-1"), "first");
    EXPECT_EQ(readText(file.string() + ".corrupt-2"), "second");
    EXPECT_EQ(log.Lines().size(), 2u);
}

// A plain file stands where the folder should be, so the folder cannot be created. Open still
// succeeds, because there is no existing store that could be lost.
TEST_F(PreferencesTest, AnUnusableFolderKeepsValuesInMemoryWithOneLogLine) {
    writeText(folder / "occupied", "a file where the folder should be");
    const fs::path blocked = folder / "occupied" / "prefs.json";
    ASSERT_TRUE(Preferences::Open(blocked.string()));
    Preferences::SetInt("CurrentLevel", 5);
    Preferences::SetString("Name", "x");
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 5);
    EXPECT_EQ(Preferences::GetString("Name"), "x");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(blocked.string()), std::string::npos);
}

TEST_F(PreferencesTest, AWriteFailureIsLoggedOnceAndTheValuesStayInMemory) {
    const fs::path sub = folder / "sub";
    const fs::path target = sub / "prefs.json";
    ASSERT_TRUE(Preferences::Open(target.string()));
    // This first write succeeds and creates the folder, so the failure below strikes a store that
    // was working before.
    Preferences::SetInt("CurrentLevel", 2);
    // The folder disappears under the running game and a file takes its place.
    fs::remove_all(sub);
    writeText(sub, "not a folder");
    Preferences::SetInt("CurrentLevel", 3);
    Preferences::SetInt("EventBudget", 10);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 3);
    EXPECT_EQ(Preferences::GetInt("EventBudget"), 10);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(target.string()), std::string::npos);
    // Once the folder is back, the next set writes everything kept in memory.
    fs::remove(sub);
    fs::create_directories(sub);
    // A failed write does not switch the store to memory only: each later set tries again and
    // writes the full state, which brings back the 3 and the 10 that were missed.
    Preferences::SetInt("PlayerEarnings", 1);
    const json stored = json::parse(readText(target));
    EXPECT_EQ(stored["ints"]["CurrentLevel"], 3);
    EXPECT_EQ(stored["ints"]["EventBudget"], 10);
    // The recovery itself adds no line.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PreferencesTest, AnEmptyPathIsMemoryOnly) {
    EXPECT_TRUE(Preferences::Open(""));
    Preferences::SetInt("CurrentLevel", 6);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 6);
    // The scratch folder stays empty, so no store, backup or temporary file was made.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(log.Empty());
}

// In contrast to a missing file, something is there that cannot be read, so Open reports failure
// and later sets must not write over it.
TEST_F(PreferencesTest, AnUnreadableFileIsLeftAloneAndTheStoreIsMemoryOnly) {
    fs::create_directories(file);  // a folder where the file should be
    EXPECT_FALSE(Preferences::Open(file.string()));
    Preferences::SetInt("CurrentLevel", 2);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(log.Lines().size(), 1u);
}

// JSON has no notation for infinity or NaN, so storing one would leave an entry that the next load
// has to drop. The set is refused instead, and the earlier value of the key remains.
TEST_F(PreferencesTest, ANonFiniteFloatIsRefusedSoTheFileStaysReadable) {
    ASSERT_TRUE(Preferences::Open(file.string()));
    Preferences::SetFloat("Volume", 0.5f);
    Preferences::SetFloat("Volume", std::numeric_limits<float>::infinity());
    Preferences::SetFloat("Other", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
    EXPECT_FALSE(Preferences::HasKey("Other"));
    // One line for each refused set: the infinity and the NaN.
    EXPECT_EQ(log.Lines().size(), 2u);
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
}

// Both keys and values are checked. A refused set changes nothing, so "Name" keeps the text it had
// before.
TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefusedSoEveryStoredKeyReadsBackAsSet) {
    ASSERT_TRUE(Preferences::Open(file.string()));
    Preferences::SetString("Name", "Ann");
    Preferences::SetString("Name", "B\xffob");            // a byte no UTF-8 text holds
    Preferences::SetInt("Key\xc0\xaf", 1);                // an overlong "/"
    Preferences::SetString("Surrogate", "\xed\xa0\x80");  // U+D800
    Preferences::SetString("Ring", "\xf0\x9f\x92\x8d");   // U+1F48D, stored as it is
    // Three sets are refused: the stray byte, the overlong key and the surrogate. The four-byte
    // character is valid UTF-8 and passes.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(Preferences::GetString("Name"), "Ann");
    EXPECT_FALSE(Preferences::HasKey("Surrogate"));
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetString("Name"), "Ann");
    EXPECT_EQ(Preferences::GetString("Ring"), "\xf0\x9f\x92\x8d");
    // The count is unchanged after reopening, so none of the refused text reached the file.
    EXPECT_EQ(log.Lines().size(), 3u);
}

// A store written by this version, three writes deep: the file holds level 3 with 100 earnings and a name,
// and its backup the write before (level 3, 60 earnings).
class BackedUpPreferences : public PreferencesTest {
  protected:
    // Each set is a write of its own and moves the previous file to the backup, so the order
    // matters: the last two sets leave 100 in the file and 60 in the backup. Tests tell from that
    // number which of the two was loaded.
    BackedUpPreferences() {
        Preferences::Open(file.string());
        Preferences::SetInt("CurrentLevel", 3);
        Preferences::SetInt("PlayerEarnings", 60);
        Preferences::SetInt("PlayerEarnings", 100);
        Preferences::Close();
        saved = readText(file);
    }
    // `saved` with the first `find` after `from` replaced by `by`.
    std::string Edited(const std::string& find, const std::string& by) const {
        // Works on a copy, so `saved` can be edited afresh for each case. Text that is not found
        // fails the test, since an unchanged file would otherwise pass for a damaged one.
        std::string text = saved;
        const auto at = text.find(find);
        EXPECT_NE(at, std::string::npos) << find;
        if (at != std::string::npos) text.replace(at, find.size(), by);
        return text;
    }
    // The exact bytes of the last write, read after the store was closed.
    std::string saved;
};

TEST_F(BackedUpPreferences, EveryWriteKeepsTheFileBeforeItAsTheBackup) {
    const json backup = json::parse(readText(file.string() + ".bak"));
    EXPECT_EQ(backup["ints"]["CurrentLevel"], 3);
    EXPECT_EQ(backup["ints"]["PlayerEarnings"], 60);
    EXPECT_TRUE(json::parse(saved).contains("checksum"));
    // The backup is made by way of a temporary file as well, which must be gone afterwards.
    EXPECT_FALSE(fs::exists(file.string() + ".bak.tmp"));
}

TEST_F(BackedUpPreferences, ADamagedFileIsMovedAsideAndItsBackupLoadsWithOneLine) {
    struct Damage {
        const char* name;
        std::string text;
    };
    // One case below changes a single character of this text. It searches for everything from the
    // seventh character on and puts the same text back with its first character swapped: "0"
    // becomes "1", and anything else becomes "0".
    const std::string checksum = json::parse(saved)["checksum"];
    // The first three cases are still valid JSON and can be caught by the checksum alone; the last
    // three already fail to parse. Both kinds must end in the same recovery.
    for (const Damage& d :
         {Damage{"a value changed", Edited("100", "900")},
          Damage{"a digit of the checksum",
                 Edited(checksum.substr(6, 1) + checksum.substr(7),
                        checksum.substr(6, 1) == "0" ? "1" + checksum.substr(7) : "0" + checksum.substr(7))},
          Damage{"a key renamed", Edited("CurrentLevel", "CurrentLeveL")},
          Damage{"cut short", saved.substr(0, saved.size() / 2)}, Damage{"not JSON", "\x7f" + saved},
          Damage{"emptied", ""}}) {
        Preferences::Close();
        // Without this the next round would find the name taken and use .corrupt-2, and the checks
        // below would read the file of the round before.
        fs::remove(file.string() + ".corrupt-1");
        writeText(file, d.text);
        log.Clear();
        ASSERT_TRUE(Preferences::Open(file.string())) << d.name;
        EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 3) << d.name;
        // 60 exists only in the backup; the damaged file was made from one that holds 100. As the
        // rounds share one backup, loading it must leave it usable.
        EXPECT_EQ(Preferences::GetInt("PlayerEarnings"), 60) << d.name;
        ASSERT_EQ(log.Lines().size(), 1u) << d.name;
        EXPECT_NE(log.Lines()[0].find(file.string() + ".bak"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(file.string() + ".corrupt-1"), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(readText(file.string() + ".corrupt-1"), d.text) << d.name;
    }
}

// The checksum covers the content and not the layout, so exchanging a line break and indent for a
// blank and a tab still verifies.
TEST_F(BackedUpPreferences, ASpaceOrLineBreakDamagedChangesNothing) {
    writeText(file, Edited("\n  \"ints\"", " \t\"ints\""));
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetInt("PlayerEarnings"), 100);
    EXPECT_TRUE(log.Empty()) << log.Lines()[0];
}

TEST_F(BackedUpPreferences, OnlyWhenTheBackupIsUnusableTooDoesTheStoreStartAfresh) {
    // The newer file still reads but fails its checksum: its values are the best left, and are kept.
    writeText(file.string() + ".bak", "{");
    writeText(file, Edited("100", "900"));
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetInt("PlayerEarnings"), 900);
    EXPECT_EQ(log.Lines().size(), 1u);

    // Nothing reads in either: defaults, said once.
    Preferences::Close();
    log.Clear();
    // This file ends after the colon, so unlike the one above it has no values to rescue, and the
    // backup is still broken.
    writeText(file, "{\"ints\": ");
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_FALSE(Preferences::HasKey("CurrentLevel"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("started from defaults"), std::string::npos) << log.Lines()[0];
}

// A checksum that is not even text still leaves a file that reads: it fails as a checksum, not as JSON, so
// with no usable backup its values are kept.
TEST_F(BackedUpPreferences, AChecksumThatIsNotTextFailsAsAChecksumAndTheValuesAreKept) {
    const std::string checksum = json::parse(saved)["checksum"];
    writeText(file.string() + ".bak", "{");
    // Each text replaces the checksum together with its quotes, so the file then holds a number,
    // an object or null in that place and still parses.
    for (const char* stated : {"12", "{\"crc32\": [1, 2]}", "null"}) {
        Preferences::Close();
        fs::remove(file.string() + ".corrupt-1");
        writeText(file, Edited("\"" + checksum + "\"", stated));
        log.Clear();
        ASSERT_TRUE(Preferences::Open(file.string())) << stated;
        // The 100 comes from the file itself, as the backup was made unreadable above.
        EXPECT_EQ(Preferences::GetInt("PlayerEarnings"), 100) << stated;
        ASSERT_EQ(log.Lines().size(), 1u) << stated;
        EXPECT_NE(log.Lines()[0].find("checksum"), std::string::npos) << log.Lines()[0];
    }
}

TEST_F(PreferencesTest, SetsInABatchReachTheFileInOneWriteWhenTheOutermostBatchEnds) {
    ASSERT_TRUE(Preferences::Open(file.string()));
    Preferences::SetInt("CurrentLevel", 1);
    {
        // While a batch is alive, sets change memory only. Its destructor ends it, so the braces
        // decide when the write happens.
        Preferences::Batch outer;
        Preferences::SetInt("CurrentLevel", 2);
        {
            // The end of the inner batch must not write, because the outer one is still open; the
            // checks that follow read the old file to prove it.
            Preferences::Batch inner;
            Preferences::SetInt("PlayerEarnings", 50);
        }
        EXPECT_EQ(Preferences::GetInt("PlayerEarnings"), 50);  // seen at once in memory
        EXPECT_EQ(fileJson()["ints"]["CurrentLevel"], 1);      // not yet on disk
        EXPECT_FALSE(fileJson()["ints"].contains("PlayerEarnings"));
    }
    EXPECT_EQ(fileJson()["ints"]["CurrentLevel"], 2);
    EXPECT_EQ(fileJson()["ints"]["PlayerEarnings"], 50);
    // One write: the backup is the file from before the batch.
    EXPECT_EQ(json::parse(readText(file.string() + ".bak"))["ints"]["CurrentLevel"], 1);
}

// The value 5 would fit an int, but its section makes it a float, so GetInt answers the default.
// The mismatch is logged at the first read and not repeated at the second, since a getter may run
// very often.
TEST_F(PreferencesTest, AKeyReadWithAGetterOfAnotherTypeIsSaidOnce) {
    writeText(file, R"({"floats": {"CurrentLevel": 5}})");
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_EQ(Preferences::GetInt("CurrentLevel", 1), 1);
    EXPECT_EQ(Preferences::GetInt("CurrentLevel", 1), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("CurrentLevel holds a float"), std::string::npos) << log.Lines()[0];
}

// Opening a pipe that has no writer blocks, and reading /dev/zero never ends. The kind of file
// must therefore be checked before any read, or the test would hang instead of failing.
TEST_F(PreferencesTest, SomethingOtherThanARegularFileIsRefusedAtOnceWithOneLine) {
    const fs::path fifo = folder / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const fs::path& path : {fifo, fs::path("/dev/zero")}) {
        log.Clear();
        EXPECT_FALSE(Preferences::Open(path.string())) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_NE(log.Lines()[0].find(path.string()), std::string::npos) << log.Lines()[0];
        Preferences::SetInt("CurrentLevel", 2);  // memory only: nothing is written into it
        // A write by rename would have put a regular file in this place, so the type shows that
        // the path was left alone.
        EXPECT_EQ(fs::status(path).type(), path == fifo ? fs::file_type::fifo : fs::file_type::character);
    }
}

// Sets in a batch too, each once, in order, when the batch has been written.
TEST_F(PreferencesTest, EverySetIsTraced) {
    const fs::path traceFile = folder / "trace.jsonl";
    ASSERT_TRUE(Engine::Trace::Open(traceFile.string()));
    // The store has no file here, so the records show that tracing does not depend on a write to
    // disk.
    Preferences::Open("");
    Preferences::SetInt("CurrentLevel", 2);
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetString("Name", "x");
    {
        Preferences::Batch batch;
        Preferences::SetInt("PlayerEarnings", 40);
        Preferences::SetInt("CurrentLevel", 3);
    }
    // The trace is closed before it is read, so that all records are in the file.
    Engine::Trace::Close();
    std::istringstream lines(readText(traceFile));
    std::vector<json> records;
    for (std::string line; std::getline(lines, line);) records.push_back(json::parse(line));
    // Three single sets and two from the batch; Open and the batch itself add no records.
    ASSERT_EQ(records.size(), 5u);
    for (const auto& r : records) EXPECT_EQ(r["kind"], "prefs");
    EXPECT_EQ(records[0]["key"], "CurrentLevel");
    EXPECT_EQ(records[0]["value"], 2);
    // The float is traced as its short decimal. Widened to a double, 0.1f would be
    // 0.100000001490116 and would not equal 0.1.
    EXPECT_EQ(records[1]["value"], 0.1);
    EXPECT_EQ(records[2]["value"], "x");
    // The records of the batch follow the order of the calls and not the order of the keys.
    EXPECT_EQ(records[3]["key"], "PlayerEarnings");
    EXPECT_EQ(records[3]["value"], 40);
    EXPECT_EQ(records[4]["key"], "CurrentLevel");
    EXPECT_EQ(records[4]["value"], 3);
}

// A file written by any JSON writer reads: a number may carry a fraction and an exponent with or without
// its sign, in either case of the letter.
TEST_F(PreferencesTest, NumbersInEveryJsonFormReadAsTheirValues) {
    // The floats cover a lower-case and an upper-case exponent, each with and without a sign where
    // given: 5e-1 is 0.5, 25E-2 is 0.25 and 1E+1 is 10. All of them are exact in binary, so the
    // checks can compare for equality.
    writeText(file, R"({"ints": {"CurrentLevel": 4}, "floats": {"Music": 5e-1, "Sound": 25E-2, "Hundred": 1e2,
                        "Ten": 1E+1, "Two": 2e0, "Half": -0.5}})");
    ASSERT_TRUE(Preferences::Open(file.string()));
    EXPECT_TRUE(log.Empty()) << log.Lines().front();
    EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 4);
    EXPECT_EQ(Preferences::GetFloat("Music"), 0.5f);
    EXPECT_EQ(Preferences::GetFloat("Sound"), 0.25f);
    EXPECT_EQ(Preferences::GetFloat("Hundred"), 100.0f);
    EXPECT_EQ(Preferences::GetFloat("Ten"), 10.0f);
    EXPECT_EQ(Preferences::GetFloat("Two"), 2.0f);
    EXPECT_EQ(Preferences::GetFloat("Half"), -0.5f);
}

}  // namespace
