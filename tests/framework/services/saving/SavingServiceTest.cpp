/*
 * Checks that game values survive from one run to the next through the preference file.
 * SavingService and SessionDataService write through the same BaseDataSaver, and the tests look at
 * the result both through a newly built service and as raw integers in Preferences. A new run is
 * imitated by closing and reopening the store, or by a child process that is killed right after
 * its writes. The store is shared by the whole process, so it has to be open on the right file
 * before a service is used.
 */
#include "framework/services/saving/SavingService.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/extensions/StoredBool.h"
#include "framework/services/saving/AudioOptionsKeeper.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/session_data/SessionDataService.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;
using Quillon::Services::Collectables::eResource;
using Quillon::Services::Savings::BaseDataSaver;
using Quillon::Services::Savings::SavingService;
using Quillon::Services::SessionData::SessionDataService;

// A fresh preference file per test; the store is closed afterwards.
class Persistence : public ::testing::Test {
  protected:
    // The process id and the test name in the folder's name keep test processes running side by
    // side apart. A leftover folder is removed first, since a process id can come round again. The
    // folder isn't created here, so the store starts without a file.
    Persistence() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            fs::temp_directory_path() / ("wedding-saving-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        file = (folder / "prefs.json").string();
        Preferences::Open(file);
    }
    // The store is closed before its folder goes, so that it no longer works on a file that is
    // being deleted.
    ~Persistence() override {
        Preferences::Close();
        fs::remove_all(folder);
    }
    // Forgets everything in memory and reads the file again, as a new run does.
    void restart() {
        Preferences::Close();
        Preferences::Open(file);
    }
    static std::unique_ptr<SavingService> makeSaving() {
        return std::make_unique<SavingService>(std::make_unique<BaseDataSaver>());
    }

    Engine::LogCapture log;
    fs::path folder;
    std::string file;
};

TEST_F(Persistence, AStoredBoolReadsTrueOnlyForExactlyOne) {
    struct Case {
        const char* name;
        void (*store)();
        bool readWithTrueDefault, readWithFalseDefault;
    };
    // An absent key gives the caller's default. Once something is stored the default no longer
    // counts: 1 reads true, while 0, 2, -1 and the text "1" read false even with a default of
    // true.
    const std::vector<Case> cases{
        {"Absent", [] {}, true, false},
        {"One", [] { Preferences::SetInt("Flag", 1); }, true, true},
        {"Zero", [] { Preferences::SetInt("Flag", 0); }, false, false},
        {"Two", [] { Preferences::SetInt("Flag", 2); }, false, false},
        {"MinusOne", [] { Preferences::SetInt("Flag", -1); }, false, false},
        {"TextOne", [] { Preferences::SetString("Flag", "1"); }, false, false},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        c.store();
        EXPECT_EQ(Quillon::Extensions::StoredBool::GetBool("Flag", true), c.readWithTrueDefault) << c.name;
        EXPECT_EQ(Quillon::Extensions::StoredBool::GetBool("Flag", false), c.readWithFalseDefault) << c.name;
    }
    Quillon::Extensions::StoredBool::SetBool("Flag", true);
    // The fallback of -5 is a value SetBool doesn't write, so an absent key can't pass for a
    // stored 1 or 0.
    EXPECT_EQ(Preferences::GetInt("Flag", -5), 1);
    Quillon::Extensions::StoredBool::SetBool("Flag", false);
    EXPECT_EQ(Preferences::GetInt("Flag", -5), 0);
}

TEST_F(Persistence, AFirstRunReadsTheDefaults) {
    auto saving = makeSaving();
    SessionDataService session(saving->BaseDataSaver());
    EXPECT_EQ(saving->GetCollectable(eResource::EventBudget), 0);
    EXPECT_EQ(saving->GetCollectable(eResource::PlayerEarnings), 0);
    EXPECT_TRUE(saving->AudioOptionsKeeper().Vibration().IsOn());
    EXPECT_TRUE(saving->AudioOptionsKeeper().Sound().IsOn());
    EXPECT_TRUE(saving->AudioOptionsKeeper().Music().IsOn());
    EXPECT_FALSE(session.FirstOpenAfterLevelCompletion());
    EXPECT_FALSE(session.SkipStartMenu());
    EXPECT_TRUE(log.Empty());
}

TEST_F(Persistence, ValuesAreStoredUnderTheirKeysAndReadBackByTheNextRun) {
    {
        // The block ends the first run's services before the restart. Session is built on the
        // saver reached through saving, so it is declared second and destroyed first.
        auto saving = makeSaving();
        SessionDataService session(saving->BaseDataSaver());
        saving->SetCollectable(eResource::EventBudget, 350);
        saving->SetCollectable(eResource::PlayerEarnings, 1200);
        saving->AudioOptionsKeeper().Music().SetIsOn(false);
        session.SetFistOpenCompletionState(true);
        session.SetSkipStartMenu(true);
    }
    EXPECT_EQ(Preferences::GetInt("EventBudget", -1), 350);
    EXPECT_EQ(Preferences::GetInt("PlayerEarnings", -1), 1200);
    EXPECT_EQ(Preferences::GetInt("Music", -1), 0);
    EXPECT_EQ(Preferences::GetInt("FirstOpenAfterLevelCompletion", -1), 1);

    restart();
    auto saving = makeSaving();
    SessionDataService session(saving->BaseDataSaver());
    EXPECT_EQ(saving->GetCollectable(eResource::EventBudget), 350);
    EXPECT_EQ(saving->GetCollectable(eResource::PlayerEarnings), 1200);
    EXPECT_FALSE(saving->AudioOptionsKeeper().Music().IsOn());
    EXPECT_TRUE(saving->AudioOptionsKeeper().Sound().IsOn());
    EXPECT_TRUE(session.FirstOpenAfterLevelCompletion());
    // This flag was set to true in the first run and is still false here: unlike the completion
    // flag, it lasts only as long as its run.
    EXPECT_FALSE(session.SkipStartMenu());
}

TEST_F(Persistence, NothingSetIsLostWhenTheProcessIsKilled) {
    // Closed before the fork so that the child doesn't inherit an open store. Parent and child
    // then each open the file themselves, one after the other.
    Preferences::Close();
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Preferences::Open(file);
        SavingService saving(std::make_unique<BaseDataSaver>());
        SessionDataService session(saving.BaseDataSaver());
        saving.SetCollectable(eResource::PlayerEarnings, 77);
        session.SetFistOpenCompletionState(true);
        saving.AudioOptionsKeeper().Vibration().SetIsOn(false);
        // SIGKILL can't be caught, so no destructor or exit handler runs in the child. What the
        // parent finds must have reached the file during the set calls. It also keeps the child
        // from running on into the parent's checks.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure the child was ended by a signal, not by an ordinary exit that could have flushed
    // the store.
    ASSERT_TRUE(WIFSIGNALED(status));

    Preferences::Open(file);
    auto saving = makeSaving();
    SessionDataService session(saving->BaseDataSaver());
    EXPECT_EQ(saving->GetCollectable(eResource::PlayerEarnings), 77);
    EXPECT_TRUE(session.FirstOpenAfterLevelCompletion());
    EXPECT_FALSE(saving->AudioOptionsKeeper().Vibration().IsOn());
}

TEST_F(Persistence, ASwitchReadsTheStoreEachTimeAndTellsListenersOfEverySet) {
    auto saving = makeSaving();
    auto& sound = saving->AudioOptionsKeeper().Sound();
    std::vector<bool> heard;
    sound.onValueChanged.Add([&](bool on) { heard.push_back(on); });
    sound.SetIsOn(true);  // the value it already had: stored and told all the same
    EXPECT_EQ(Preferences::GetInt("Sound", -1), 1);
    sound.SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Changed behind the switch's back: it reads true although its own last set was false, so it
    // keeps no copy of the value.
    Preferences::SetInt("Sound", 1);
    EXPECT_TRUE(sound.IsOn());
}

TEST_F(Persistence, TryGetStringGivesTheEmptyTextForAnAbsentKey) {
    BaseDataSaver saver;
    std::string value = "stale";
    EXPECT_FALSE(saver.TryGetString("Missing", value));
    EXPECT_EQ(value, "");
    saver.SetString("Name", "Anna");
    EXPECT_TRUE(saver.TryGetString("Name", value));
    EXPECT_EQ(value, "Anna");
    saver.SetString("Empty", "");
    // Set to "stale" again so that the check below proves the stored empty text was written to
    // value. An empty text counts as present, unlike an absent key.
    value = "stale";
    EXPECT_TRUE(saver.TryGetString("Empty", value));
    EXPECT_EQ(value, "");
    saver.SetFloat("Ratio", 0.25f);
    EXPECT_EQ(saver.GetFloat("Ratio", 1.0f), 0.25f);
    EXPECT_EQ(saver.GetInt("Missing", 9), 9);
}

}  // namespace
