/*
 * Reads and writes the player's progress as PlayerPrefs values, except the coins, which G::dc
 * keeps. A key that belongs to one level or unlock is a prefix joined to its number. An operation
 * sets its keys and ends in Commit, or leaves the saving to a Batch around it. Commit does nothing
 * while batchDepth_ is above 0, so operations can call one another and still be saved once.
 */
#include "data/Progress.h"

#include "data/G.h"
#include "data/GameData.h"
#include "data/UnlockManager.h"
#include "platform/core/Text.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/math/Mathf.h"

namespace sk {

int Progress::Level() { return PlayerPrefs::GetInt(G::LEVEL, 1); }
int Progress::Coins() { return G::dc.GetMoney(); }
bool Progress::RewardLevelDone(int level) { return PlayerPrefs::GetInt(Concat(G::REWARD_LEVEL, level), 0) != 0; }
int Progress::AdsWatched(int unlockId) { return PlayerPrefs::GetInt(Concat(G::Ad_Id_, unlockId), 0); }
bool Progress::UnlockPanelAdWatched(int level) { return PlayerPrefs::GetInt(Concat(G::UNLOCK_PANEL_AD, level), 0) == 1; }
int Progress::Purchases() { return PlayerPrefs::GetInt(G::SHOP_SPEND, 0); }
int Progress::ShopGains() { return PlayerPrefs::GetInt(G::SHOP_GAIN, 0); }
std::string Progress::ChosenWeapon(const std::string& fallback) { return PlayerPrefs::GetString(G::ARMS_USE, fallback); }
bool Progress::GuideStepDone(const char* step) { return PlayerPrefs::GetInt(step, 0) == 1; }

bool Progress::SaveFailing() { return PlayerPrefs::failing(); }

void Progress::Commit() {
    if (batchDepth_ == 0) PlayerPrefs::Save();
}

Progress::Batch::Batch() { ++batchDepth_; }

Progress::Batch::~Batch() {
    // The depth drops before the test, so Commit finds 0 and saves; an inner Batch only goes from
    // 2 to 1.
    if (--batchDepth_ == 0) Commit();
}

void Progress::PayOut(const GameData& gd, int coins, int playedLevel) {
    Batch payout;
    AddCoins(coins);
    FinishLevel(gd, playedLevel);
}

void Progress::FinishLevel(const GameData& gd, int playedLevel) {
    int saved = Level();
    // If number 5 has a reward level still to be done, winning it sets only its reward key and the
    // stored level stays 5; the next win, of the ordinary level 5, stores 6.
    if (!gd.IsRewardLevel(saved) || RewardLevelDone(saved)) PlayerPrefs::SetInt(G::LEVEL, Mathf::SaturatingAdd(playedLevel, 1));
    else PlayerPrefs::SetInt(Concat(G::REWARD_LEVEL, saved), 1);
    Commit();
}

void Progress::AddCoins(int coins) {
    G::dc.AddMoney(coins);
    G::dc.StageSave();
    Commit();
}

void Progress::CountPurchase() {
    PlayerPrefs::SetInt(G::SHOP_SPEND, Mathf::SaturatingAdd(Purchases(), 1));
    Commit();
}

void Progress::CountShopGain() {
    PlayerPrefs::SetInt(G::SHOP_GAIN, Mathf::SaturatingAdd(ShopGains(), 1));
    Commit();
}

void Progress::ClaimUnlock(int unlockId) {
    // InitUnlockInformation reads the keys only once per process, so the map must be set here as
    // well as the key.
    UnlockManager::unlockDataDict[unlockId] = true;
    PlayerPrefs::SetString(Concat(UnlockManager::UNLOCK_, unlockId), "true");
    Commit();
}

void Progress::WatchUnlockAd(int unlockId) {
    PlayerPrefs::SetInt(Concat(G::Ad_Id_, unlockId), Mathf::SaturatingAdd(AdsWatched(unlockId), 1));
    Commit();
}

void Progress::WatchUnlockPanelAd(int unlockId, int level) {
    // Holds back the Commit inside WatchUnlockAd until the second key is set; the end of this
    // Batch saves both.
    Batch both;
    WatchUnlockAd(unlockId);
    PlayerPrefs::SetInt(Concat(G::UNLOCK_PANEL_AD, level), 1);
}

void Progress::ForgetUnlockPanelAd(int level) {
    PlayerPrefs::SetInt(Concat(G::UNLOCK_PANEL_AD, level), 0);
    Commit();
}

void Progress::DeclineRewardLevel(int level) {
    PlayerPrefs::SetInt(Concat(G::REWARD_LEVEL, level), 1);
    Commit();
}

void Progress::ChooseWeapon(const std::string& name) {
    PlayerPrefs::SetString(G::ARMS_USE, name);
    Commit();
}

void Progress::FinishGuideStep(const char* step) {
    PlayerPrefs::SetInt(step, 1);
    Commit();
}

void Progress::JumpToLevel(int level) {
    PlayerPrefs::SetInt(G::LEVEL, level);
    Commit();
}

}  // namespace sk
