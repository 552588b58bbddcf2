#pragma once

namespace sk {

// The ids of the string-table texts that code shows (assets/Strings/<language>.json); the
// interface documents name theirs in their labels' "textId".
class Messages {
public:
    // Toasts.
    static constexpr const char* NO_ADS = "toast.no_ads";
    static constexpr const char* NO_MONEY = "toast.no_money";
    static constexpr const char* NO_ARMS = "toast.no_arms";
    static constexpr const char* TEST_TOAST = "toast.test";
    // On the HUD while saves fail.
    static constexpr const char* SAVE_FAILING = "notice.save_failing";
    // The HUD's level label: {level}.
    static constexpr const char* LEVEL = "hud.level";
    static constexpr const char* SPECIAL_LEVEL = "hud.special_level";
    // First-run hints.
    static constexpr const char* LOOK_TIP = "guide.look";
    static constexpr const char* THROW_TIP = "guide.throw";
    // A locked box entry's level: {level}.
    static constexpr const char* ITEM_LEVEL = "item.level";
    // The unlock panel: its title by the kind of the next unlock, the fill as {percent}.
    static constexpr const char* NEW_ARM = "unlock.new_arm";
    static constexpr const char* NEW_BUG = "unlock.new_bug";
    static constexpr const char* NEW_SCENE = "unlock.new_scene";
    static constexpr const char* PROGRESS = "unlock.progress";
    // The vibration strengths of the settings.
    static constexpr const char* HAPTICS_OFF = "settings.vibration_off";
    static constexpr const char* HAPTICS_LOW = "settings.vibration_low";
    static constexpr const char* HAPTICS_FULL = "settings.vibration_full";
    // The language row: the language's name in itself, or the word for following the system.
    static constexpr const char* LANGUAGE_NAME = "language.name";
    static constexpr const char* LANGUAGE_SYSTEM = "settings.language_system";

    // Weapon, creature and room names: this prefix and the record's name ("name.DartsEpic"),
    // for every record with a display name in game_data.
    static constexpr const char* RECORD_NAME = "name.";

    // Every id above, for the table checker.
    static constexpr const char* ALL[] = {NO_ADS,   NO_MONEY,  NO_ARMS,     TEST_TOAST,  LEVEL,       SPECIAL_LEVEL,
                                          LOOK_TIP, THROW_TIP, ITEM_LEVEL,  NEW_ARM,     NEW_BUG,     NEW_SCENE,
                                          PROGRESS, HAPTICS_OFF, HAPTICS_LOW, HAPTICS_FULL, SAVE_FAILING, LANGUAGE_NAME,
                                          LANGUAGE_SYSTEM};
};

}  // namespace sk
