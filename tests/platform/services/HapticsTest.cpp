/*
 * Checks which haptic pulses are recorded, depending on the stored preference, and that the record
 * stays bounded.
 */
#include "platform/services/Haptics.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace sk::test {
namespace {

class HapticsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The record is static and outlives a test, so pulses from an earlier one would spoil the
        // exact comparisons.
        Haptics::ClearRecorded();
    }
};

TEST_F(HapticsTest, PulsesOnlyWhileThePreferenceIsOnAtTheMomentOfTheCall) {
    Haptics::Pulse(0.5f);  // no preference stored: on
    PlayerPrefs::SetInt("Haptics", 0);
    Haptics::Pulse(0.5f);
    Haptics::Vibrate();
    PlayerPrefs::SetInt("Haptics", 2);  // anything but 1 is off
    Haptics::Vibrate();
    PlayerPrefs::SetInt("Haptics", 1);
    Haptics::Vibrate();
    // The 0.5 is the first Pulse and the 1.0 the last Vibrate, which counts as a full-strength
    // pulse; the three calls between them leave nothing.
    EXPECT_EQ(Haptics::Recorded(), (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(HapticsTest, ALongRunKeepsOnlyTheLatestPulses) {
    // The strength doubles as a serial number, which shows which pulses were dropped.
    for (int i = 0; i < 10000; ++i) Haptics::Pulse(static_cast<float>(i));
    ASSERT_EQ(Haptics::Recorded().size(), Haptics::KEPT_PULSES);
    EXPECT_EQ(Haptics::Recorded().back(), 9999.0f);
    EXPECT_EQ(Haptics::Recorded().front(), static_cast<float>(10000 - Haptics::KEPT_PULSES));
}

}  // namespace
}  // namespace sk::test
