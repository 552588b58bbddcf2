// stringcheck [--assets DIR]: keeps the string tables under DIR/Strings whole. Prints one line
// per id a language lacks or holds without use, per entry whose placeholders differ from
// English, and per entry left in English outside the few that may be (numbers, names).
// Exit code 0 when clean, 1 on problems, 2 on misuse.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/AssetsOption.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "platform/ui/StringTable.h"

namespace fs = std::filesystem;
using sk::StringTable;

namespace {

// Entries that may read the same as in English: a number, a weapon's name, the German "System".
const std::set<std::string> kSameAsEnglish = {"unlock.progress", "shopscene.darts", "name.Darts", "name.Kunai",
                                              "name.Revolver", "settings.language_system"};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every "textId" a document's labels name, and the names of the configuration's records that
// the player reads (those with a display name).
void CollectIds(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("textId"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
            out.insert(it->get<std::string>());
        auto name = j.find("name"), shown = j.find("displayName");
        if (name != j.end() && name->is_string() && shown != j.end() && shown->is_string())
            out.insert(sk::Messages::RECORD_NAME + name->get<std::string>());
        for (const auto& [key, value] : j.items()) CollectIds(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectIds(value, out);
    }
}

std::string Names(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += "{" + n + "}";
    return out.empty() ? "none" : out;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> found = sk::tools::AssetsOption(argc, argv, "stringcheck", "string tables", "Strings");
    if (!found) return 2;
    const std::string& assets = *found;

    std::vector<std::string> problems;
    auto problem = [&](std::string line) { problems.push_back(std::move(line)); };

    // The ids in use: the documents' labels and the code's.
    std::set<std::string> used(std::begin(sk::Messages::ALL), std::end(sk::Messages::ALL));
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Strings") continue;
        nlohmann::json doc = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
        if (!doc.is_discarded()) CollectIds(doc, used);
    }

    std::map<std::string, StringTable::File> tables;
    for (const auto& entry : fs::directory_iterator(fs::path(assets) / "Strings")) {
        if (entry.path().extension() != ".json") continue;
        std::string code = entry.path().stem().string(), error;
        if (auto file = StringTable::Parse(ReadAll(entry.path()), error)) tables.emplace(code, std::move(*file));
        else problem(code + ": " + error);
    }
    for (const std::string& code : sk::Language::Shipped())
        if (!tables.contains(code)) problem(code + ": offered in the settings but has no table");
    for (const auto& [code, file] : tables)
        if (!std::count(sk::Language::Shipped().begin(), sk::Language::Shipped().end(), code))
            problem(code + ": has a table but is not offered in the settings");

    auto english = tables.find(StringTable::FALLBACK);
    for (const auto& [code, file] : tables) {
        for (const std::string& id : used)
            if (!file.strings.contains(id)) problem(code + ": missing \"" + id + "\"");
        for (const auto& [id, text] : file.strings) {
            if (!used.contains(id)) problem(code + ": unused \"" + id + "\"");
            if (english == tables.end() || code == StringTable::FALLBACK) continue;
            auto base = english->second.strings.find(id);
            if (base == english->second.strings.end()) continue;
            auto want = StringTable::Placeholders(base->second), have = StringTable::Placeholders(text);
            if (want != have)
                problem(code + ": \"" + id + "\" has placeholders " + Names(have) + ", English " + Names(want));
            if (text == base->second && !kSameAsEnglish.contains(id))
                problem(code + ": \"" + id + "\" is still the English text");
        }
    }

    for (const std::string& line : problems) std::printf("%s\n", line.c_str());
    std::printf("stringcheck: %s: %zu problem%s (%zu languages, %zu ids in use)\n", assets.c_str(), problems.size(),
                problems.size() == 1 ? "" : "s", tables.size(), used.size());
    return problems.empty() ? 0 : 1;
}
