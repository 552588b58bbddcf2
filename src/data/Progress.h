#pragma once
#include <string>

namespace sk {

struct GameData;

// The player's progress: the level, the coins, the reward levels done, the unlocks, the
// advertisement and shop counters, the chosen weapon and the guide's steps, under their stored
// keys. The store reads it once and keeps it in memory; it changes only through the operations
// below, and each is saved at once as one transaction holding every key it changes. A change
// that cannot be saved stays in memory and goes with the next save; PlayerPrefs::failing() is
// true meanwhile (the HUD's notice).
class Progress {
public:
    static int Level();
    static int Coins();
    static bool RewardLevelDone(int level);
    static int AdsWatched(int unlockId);
    static bool UnlockPanelAdWatched(int level);
    static int Purchases();
    static int ShopGains();
    static std::string ChosenWeapon(const std::string& fallback);
    static bool GuideStepDone(const char* step);
    // Changes are waiting in memory because saving fails (or this run cannot save at all).
    static bool SaveFailing();

    // The payout of a won level together with the advance past it (FinishLevel).
    static void PayOut(const GameData& gd, int coins, int playedLevel);
    // The advance past a won level: leaving the reward level of a number plays that number's
    // ordinary level next; otherwise the next level.
    static void FinishLevel(const GameData& gd, int playedLevel);
    // Coins earned or spent (negative) outside a payout.
    static void AddCoins(int coins);
    static void CountPurchase();
    static void CountShopGain();
    static void ClaimUnlock(int unlockId);
    static void WatchUnlockAd(int unlockId);
    // The unlock panel's advertisement: one more view of the entry, remembered for the next level.
    static void WatchUnlockPanelAd(int unlockId, int level);
    static void ForgetUnlockPanelAd(int level);
    // The reward level of `level` is skipped: the ordinary level of that number is played.
    static void DeclineRewardLevel(int level);
    static void ChooseWeapon(const std::string& name);
    static void FinishGuideStep(const char* step);
    // Debug panel and bot runs: the level to play next.
    static void JumpToLevel(int level);

    // Operations inside one Batch are saved together when the outermost Batch ends (a purchase
    // unlocks, pays through the level controller and counts, as one change).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

private:
    static void Commit();
    static inline int batchDepth_ = 0;
};

}  // namespace sk
