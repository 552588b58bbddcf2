#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// The interface's texts by id, in one language at a time over the fallback language, which
// answers for every id the chosen one lacks. A language is the file Strings/<code>.json under
// the asset root: {"strings": {"id": "text with {name} placeholders", ...}}.
class StringTable {
public:
    using Args = std::map<std::string, std::string>;
    static constexpr const char* FALLBACK = "en";

    // One language's file.
    struct File {
        std::map<std::string, std::string> strings;
    };
    // The file's texts; nothing, with `error` saying why, when it is not a table.
    static std::optional<File> Parse(std::string_view json, std::string& error);
    // Strings/<code>.json under the asset root (errors logged, naming the file).
    static std::optional<File> Read(const std::string& code);

    // Switches every text to `code`. A language that cannot be read leaves the fallback's texts
    // (one error line) and returns false; an entry whose placeholders differ from the fallback's
    // is dropped (one error line each), so a number never goes missing from a label.
    static bool Use(const std::string& code);
    static const std::string& language();

    // The text of `id` with its placeholders filled; an id no table knows shows as itself.
    static std::string Get(std::string_view id, const Args& args = {});
    static bool Has(std::string_view id);
    // Changes whenever the texts do: labels that name an id fetch their text again.
    static int version();

    // The placeholder names of a text, sorted ("{level} of {max}" -> level, max).
    static std::vector<std::string> Placeholders(std::string_view text);
    static std::string Fill(std::string_view text, const Args& args);
};

}  // namespace sk
