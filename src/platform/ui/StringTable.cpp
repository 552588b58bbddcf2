/*
 * Answers text lookups by id from two maps, the chosen language over the fallback, held in one
 * shared state. Use reloads the fallback, fills the chosen map through Read and Parse, and raises
 * the version that callers compare to notice a change. Get tries the chosen map, then the
 * fallback, and passes what it finds through Fill; an id in neither comes back as itself. Get and
 * Has load the fallback on demand, so lookups work before the first Use.
 */
#include "platform/ui/StringTable.h"

#include <algorithm>
#include <set>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"
#include "platform/io/ValueJson.h"

namespace sk {
namespace {

// While `language` is the fallback after a call to Use, `chosen` is empty and every answer comes
// from `fallback`.
struct State {
    bool loaded = false;
    std::string language = StringTable::FALLBACK;
    std::map<std::string, std::string> fallback, chosen;
    std::set<std::string, std::less<>> reported;  // unknown ids, logged once each
    int version = 0;
};

State& state() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static State s;
    return s;
}

std::string FileOf(const std::string& code) { return Concat("Strings/", code, ".json"); }

// A language code names a file beside the others: letters, digits and '-' only.
bool PlainCode(const std::string& code) {
    // The empty code needs its own test, because all_of is true for an empty range.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

void LoadFallback() {
    State& s = state();
    // Set before reading, so a fallback file that fails to load is reported once and not read
    // again on every lookup.
    s.loaded = true;
    s.fallback.clear();
    if (auto file = StringTable::Read(StringTable::FALLBACK)) s.fallback = std::move(file->strings);
}

}  // namespace

std::optional<StringTable::File> StringTable::Parse(std::string_view json, std::string& error) {
    Json j = Json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    // A top level that is not an object takes the end iterator and so shares the error for a
    // missing key.
    auto it = j.is_object() ? j.find("strings") : j.end();
    if (it == j.end() || !it->is_object()) {
        error = "no \"strings\" object";
        return std::nullopt;
    }
    File file;
    for (auto& [id, text] : it->items()) {
        // One bad entry rejects the whole file, so callers never receive a partly read table.
        if (!text.is_string()) {
            error = Concat("\"", id, "\" is not a string");
            return std::nullopt;
        }
        file.strings.emplace(id, text.get<std::string>());
    }
    return file;
}

std::optional<StringTable::File> StringTable::Read(const std::string& code) {
    std::string name = FileOf(code);
    // Checked before the name reaches the store: a code such as "../x" fails on '.' and '/', so it
    // cannot point outside the Strings folder.
    if (!PlainCode(code)) {
        Debug::LogError(Concat("Strings: \"", code, "\" is not a language code"));
        return std::nullopt;
    }
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Debug::LogError(Concat(name, ": the language's texts are missing"));
        return std::nullopt;
    }
    std::string error;
    auto file = Parse(*text, error);
    if (!file) Debug::LogError(Concat(name, ": ", error));
    return file;
}

bool StringTable::Use(const std::string& code) {
    State& s = state();
    LoadFallback();
    s.chosen.clear();
    s.reported.clear();
    // Raised even when the read below fails or the language is the same, since the maps have been
    // emptied and reloaded by then.
    ++s.version;
    // Stays in force on the early returns; the requested code is recorded only once its texts are
    // in place.
    s.language = FALLBACK;
    if (code == FALLBACK) return true;
    auto file = Read(code);
    if (!file) return false;
    for (auto& [id, text] : file->strings) {
        auto base = s.fallback.find(id);
        // If the fallback has "{level} of {max}" and the translation only "{level}", the sorted
        // lists differ and Get keeps using the fallback's text. Word order does not matter, and an
        // id the fallback lacks is accepted unchecked.
        if (base != s.fallback.end() && Placeholders(base->second) != Placeholders(text)) {
            Debug::LogError(Concat(FileOf(code), ": \"", id, "\" has other placeholders than ", FALLBACK,
                                   " (its text is not used)"));
            continue;
        }
        s.chosen.emplace(id, std::move(text));
    }
    s.language = code;
    return true;
}

const std::string& StringTable::language() { return state().language; }

int StringTable::version() { return state().version; }

bool StringTable::Has(std::string_view id) {
    State& s = state();
    if (!s.loaded) LoadFallback();
    return s.chosen.contains(std::string(id)) || s.fallback.contains(std::string(id));
}

std::string StringTable::Get(std::string_view id, const Args& args) {
    State& s = state();
    if (!s.loaded) LoadFallback();
    std::string key(id);
    if (auto it = s.chosen.find(key); it != s.chosen.end()) return Fill(it->second, args);
    if (auto it = s.fallback.find(key); it != s.fallback.end()) return Fill(it->second, args);
    // insert reports true only for an id not yet in the set, which limits the log to one line per
    // id until Use clears the set.
    if (s.reported.insert(key).second) Debug::LogError(Concat("Strings: no text has the id \"", key, "\""));
    return key;
}

std::vector<std::string> StringTable::Placeholders(std::string_view text) {
    std::vector<std::string> names;
    // Repeated names are kept, so a text using {x} twice does not match one using it once. An
    // opening brace with no closing one ends the search.
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        names.emplace_back(text.substr(open + 1, close - open - 1));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string StringTable::Fill(std::string_view text, const Args& args) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        // With no opening brace `close` becomes npos as well, so the single test below ends the
        // loop for either missing brace.
        size_t open = text.find('{', at), close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        std::string_view name = text.substr(open + 1, close - open - 1);
        auto arg = args.find(std::string(name));
        // With only level = 3 given, "{level} of {max}" becomes "3 of {max}". Inserted values are
        // not scanned again, so braces inside an argument stay literal.
        if (arg != args.end()) out += arg->second;
        else out.append(text.substr(open, close - open + 1));  // left visible: the caller forgot it
        at = close + 1;
    }
    // Copies what follows the last placeholder, including an unclosed brace; a text ending in a
    // placeholder leaves an empty tail.
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

}  // namespace sk
