/*
 * Checks when the haptic service reads the vibration switch and when it asks the platform to
 * vibrate. The switch is a PersistentAudioData kept under "Vibration" through a data saver, and
 * the service is built on it. ReadingSaver stands between the two and records the reads, while the
 * requests are taken from Engine::Vibration.
 */
#include "framework/services/haptic/HapticService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Vibration.h"
#include "framework/services/saving/BaseDataSaver.h"
#include "framework/services/saving/PersistentAudioData.h"
#include "support/EngineTest.h"

namespace {

using namespace Quillon::Services;

// A data saver over the real one that notes every bool read.
struct ReadingSaver : Savings::IBaseDataSaver {
    // Calls are passed on to this real saver, so a value that is set can be read back.
    Savings::BaseDataSaver store;
    std::vector<std::string> reads;
    bool GetBool(const std::string& key, bool defaultValue) override {
        reads.push_back(key);
        return store.GetBool(key, defaultValue);
    }
    void SetBool(const std::string& key, bool value) override { store.SetBool(key, value); }
    void SetInt(const std::string& key, int value) override { store.SetInt(key, value); }
    int GetInt(const std::string& key, int defaultValue) override { return store.GetInt(key, defaultValue); }
    void SetFloat(const std::string& key, float value) override { store.SetFloat(key, value); }
    float GetFloat(const std::string& key, float defaultValue) override {
        return store.GetFloat(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { store.SetString(key, value); }
    bool TryGetString(const std::string& key, std::string& value) override {
        return store.TryGetString(key, value);
    }
};

class HapticServiceTest : public Testing::EngineTest {};

TEST_F(HapticServiceTest, HapticReadsTheVibrationSwitchEachTimeAndNeverVibrates) {
    ReadingSaver saver;
    Savings::PersistentAudioData vibration("Vibration", saver);
    Haptic::HapticService service(vibration);
    service.Haptic();
    vibration.SetIsOn(false);
    service.Haptic();
    // Two entries for two Haptic calls: the value isn't kept from the first one, and neither
    // building the objects nor SetIsOn adds a read.
    EXPECT_EQ(saver.reads, (std::vector<std::string>{"Vibration", "Vibration"}));
    // This covers the first call as well, made before the switch was turned off.
    EXPECT_TRUE(Engine::Vibration::Requests().empty());
}

TEST_F(HapticServiceTest, TheDummyFunctionVibratesOnceWhateverTheSwitch) {
    Savings::BaseDataSaver saver;
    Savings::PersistentAudioData vibration("Vibration", saver);
    // Turned off first, so the request counted below can't come from a switch that happens to be
    // on.
    vibration.SetIsOn(false);
    Haptic::HapticService service(vibration);
    service.DummyFunction();
    EXPECT_EQ(Engine::Vibration::Requests().size(), 1u);
}

}  // namespace
