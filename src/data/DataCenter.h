#pragma once
#include <map>
#include <memory>
#include <string>

#include "data/GameData.h"

namespace sk {

// The save store: the configuration and the item amounts (the coin balance), which persist as
// one JSON string under "data_center".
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
    // Reads the configuration and the stored items. False when the configuration cannot be
    // read (logged); gd is then an empty configuration.
    bool Load();
};

}  // namespace sk
