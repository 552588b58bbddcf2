#include <gtest/gtest.h>

#include "platform/services/DesktopServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace sk {
namespace {

class AdOverlay : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DesktopServicesOptions o;
        o.ads.loadLatency = 0;
        o.ads.rewardedSeconds = 2;
        DesktopServices::Install(o);
    }
    void TearDown() override {
        DesktopServices::Uninstall();
        EngineFixture::TearDown();
    }
};

// A full-screen advertisement is drawn over the game with its countdown; its close button ends it.
TEST_F(AdOverlay, CountdownThenCloseButton) {
    auto ad = RewardedAd::Create("unit");
    bool rewarded = false, closed = false;
    ad->OnUserEarnedReward = [&](const std::string&, double) { rewarded = true; };
    ad->OnAdClosed = [&] { closed = true; };
    ad->LoadAd({});
    Step();
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    Step();
    GameObject* countdown = GameObject::Find("AdCountdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<Text>()->text, "2");
    StepSeconds(2.2f);
    EXPECT_TRUE(rewarded);
    // The closing line is set smaller than the digits, so it fits the overlay's width.
    Text* line = countdown->GetComponent<Text>();
    EXPECT_EQ(line->text, "Thanks for watching!");
    EXPECT_LE(line->preferredWidth(), 640.0f);
    EXPECT_FALSE(closed) << "the viewer closes it";
    GameObject* close = GameObject::Find("AdCloseButton");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Button>()->Press();
    Step(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(GameObject::Find("AdCloseButton"), nullptr) << "the overlay is hidden again";
}

}  // namespace
}  // namespace sk
