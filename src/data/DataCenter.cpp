/*
 * Keeps the item amounts, the coin balance among them, in memory beside a tally of what this
 * process has changed since its last landed save. UseItem and AddItem update both, and the money
 * methods go through them under one key. StageSave hands the preferences a merge that replays the
 * tally on the text stored at that moment; Save stages and then writes. Load comes first, as it
 * replaces the amounts with the stored ones when there are any.
 */
#include "data/DataCenter.h"

#include <algorithm>
#include <climits>

#include "data/DataManager.h"
#include "data/G.h"
#include "data/TransformDictionary.h"
#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/JsonUtility.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/math/Mathf.h"

namespace sk {

namespace {
// Where an unreadable stored save store is kept, so that nothing the player had is thrown away.
constexpr const char* UNREADABLE_DATA_CENTER = "data_center_unreadable";
}  // namespace

int DataCenter::GetItemAmount(const std::string& itemKey) const {
    auto it = items.find(itemKey);
    return it == items.end() ? 0 : it->second;
}

bool DataCenter::HasEnoughItems(const std::string& itemKey, int targetAmount) const {
    return GetItemAmount(itemKey) >= targetAmount;
}

// Refuses, changing nothing, when less than amount is held. The subtraction runs in 64 bits and is
// clamped, since a negative amount passes the check and could push the result past the int range.
bool DataCenter::UseItem(const std::string& itemKey, int amount) {
    int held = GetItemAmount(itemKey);
    if (held < amount) return false;
    items[itemKey] = static_cast<int>(std::clamp<long long>(static_cast<long long>(held) - amount, INT_MIN, INT_MAX));
    Note(itemKey, items[itemKey] - held);
    return true;
}

// Notes the change that took effect, not the one asked for: holding 2147483640 and adding 100
// stops at 2147483647, so 7 is noted.
void DataCenter::AddItem(const std::string& itemKey, int amount) {
    int held = GetItemAmount(itemKey);
    items[itemKey] = Mathf::SaturatingAdd(held, amount);
    Note(itemKey, items[itemKey] - held);
}

void DataCenter::Note(const std::string& itemKey, int change) {
    int& unsaved = (*unsaved_)[itemKey];
    unsaved = Mathf::SaturatingAdd(unsaved, change);
}

bool DataCenter::HasEnoughMoney(int amount) const { return HasEnoughItems(G::MONEY, amount); }
int DataCenter::GetMoney() const { return GetItemAmount(G::MONEY); }
void DataCenter::AddMoney(int amount) { AddItem(G::MONEY, amount); }
// A price above the balance takes nothing and reports nothing, so a caller has to ask
// HasEnoughMoney first.
void DataCenter::UseMoney(int amount) { UseItem(G::MONEY, amount); }

namespace {

// The stored items, or none when the text is not of the stored form.
std::optional<std::map<std::string, int>> ReadItems(const std::string& stored) {
    TransformDictionary dictionary;
    if (!JsonUtility::FromJson(stored, dictionary, G::DATA_CENTER)) return std::nullopt;
    return dictionary.ToDictionary();
}

}  // namespace

void DataCenter::StageSave() {
    std::shared_ptr<std::map<std::string, int>> unsaved = unsaved_;
    std::map<std::string, int> mine = items;
    auto merge = [unsaved, mine](const std::string& stored) {
        std::optional<std::map<std::string, int>> there = stored.empty() ? std::map<std::string, int>{}
                                                                         : ReadItems(stored);
        // Another writer left something unreadable: this process's amounts are the best there is.
        if (!there) return JsonUtility::ToJson(TransformDictionary(mine));
        // Replaying changes instead of writing totals keeps both writers' coins: with 100 loaded,
        // 50 added here and 130 stored meanwhile by another process, the result is 180, not 150. A
        // key the store lacks counts from 0.
        for (const auto& [key, change] : *unsaved) (*there)[key] = Mathf::SaturatingAdd((*there)[key], change);
        return JsonUtility::ToJson(TransformDictionary(*there));
    };
    // The tally is cleared on landing, not on staging, so changes whose write has not landed stay
    // in it for the next save.
    PlayerPrefs::SetMergedString(G::DATA_CENTER, JsonUtility::ToJson(TransformDictionary(items)), std::move(merge),
                                 [unsaved](const std::string&) { unsaved->clear(); });
}

void DataCenter::Save() {
    StageSave();
    PlayerPrefs::Save();
}

bool DataCenter::Load() {
    std::shared_ptr<GameData> read = DataManager::GetInstance().ReadObject<GameData>("game_data");
    gd = read ? read : std::make_shared<GameData>();
    gd->Init();

    std::string stored = PlayerPrefs::GetString(G::DATA_CENTER, "");
    if (!stored.empty()) {
        std::optional<std::map<std::string, int>> dict = ReadItems(stored);
        if (dict) {
            items = *dict;
        } else {
            // Left as it is, the store could never be read again and no coin could be kept.
            PlayerPrefs::SetString(UNREADABLE_DATA_CENTER, stored);
            PlayerPrefs::DeleteKey(G::DATA_CENTER);
            items.clear();
            unsaved_->clear();
            Debug::LogError(Concat(G::DATA_CENTER, ": unreadable save store kept under \"", UNREADABLE_DATA_CENTER,
                                   "\"; starting from an empty store"));
        }
    }
    // Speaks for the configuration alone: an unreadable save store still gives true when the
    // configuration was read.
    return read != nullptr;
}

}  // namespace sk
