#pragma once
#include <map>
#include <memory>
#include <string>

#include "data/GameData.h"

namespace sk {

// The save store: the configuration and the item amounts (the coin balance), which persist as
// one JSON string under "data_center". A save applies this process's changes to what is stored
// at that moment, so two processes adding coins both count.
class DataCenter {
public:
    std::shared_ptr<GameData> gd = std::make_shared<GameData>();
    std::map<std::string, int> items;

    int GetItemAmount(const std::string& itemKey) const;
    bool HasEnoughItems(const std::string& itemKey, int targetAmount) const;
    bool UseItem(const std::string& itemKey, int amount);
    void AddItem(const std::string& itemKey, int amount);

    bool HasEnoughMoney(int amount) const;
    int GetMoney() const;
    void AddMoney(int amount);
    void UseMoney(int amount);

    void Save();
    // Puts the changes since the last landed save into the next save's transaction.
    void StageSave();
    // Reads the configuration and the stored items. False when the configuration cannot be
    // read (logged); gd is then an empty configuration.
    bool Load();

private:
    // Changes not yet stored, by key; shared with the pending write, which may outlive this.
    std::shared_ptr<std::map<std::string, int>> unsaved_ = std::make_shared<std::map<std::string, int>>();
    void Note(const std::string& itemKey, int change);
};

}  // namespace sk
