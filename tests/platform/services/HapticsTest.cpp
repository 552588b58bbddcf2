#include "platform/services/Haptics.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace sk::test {
namespace {

class HapticsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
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
    EXPECT_EQ(Haptics::Recorded(), (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
}  // namespace sk::test
