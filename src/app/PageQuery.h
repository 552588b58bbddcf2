#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// The page's URL query as command-line words, for the options a visitor may set. Each parameter
// gives at most one option and its value, as separate words, so no value can smuggle in more.
struct PageQuery {
    std::vector<std::string> words;    // "--autoplay" for a true flag, else "--name", "value"
    std::vector<std::string> ignored;  // parameters that are not ours to set
    std::map<std::string, std::string> page;  // the page's own (log, stats, shadows, frames, warm)

    // `search` is location.search ("?a=1&b=2", the '?' optional). False, with a message naming
    // the parameter, when a name or value holds a control character (%00, %0A, ...).
    static bool Parse(std::string_view search, PageQuery& out, std::string& error);
};

}  // namespace sk
