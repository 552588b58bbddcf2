/*
 * Turns a page URL's query string into command-line words. Parse splits at '&', then at the first
 * '=', decodes both halves, refuses control characters and sorts each name into page settings,
 * ignored names or words such as "--seed" and "7". Decoding comes after the splitting, so an
 * encoded '&' or '=' stays part of its value.
 */
#include "app/PageQuery.h"

#include <algorithm>
#include <array>

#include "platform/core/Text.h"

namespace sk {
namespace {

constexpr std::array<std::string_view, 8> kAllowed{"autoplay", "levels", "count",  "seed",
                                                   "weapon",   "player", "scene", "fixed-dt"};
constexpr std::string_view kFlag = "autoplay";
// How much the page writes to the console, and how it runs the render room: not options.
constexpr std::array<std::string_view, 5> kPageOwn{"log", "stats", "shadows", "frames", "warm"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding as the browser's URLSearchParams does it: '+' is a space, "%XX" a byte, and a '%'
// not followed by two hex digits stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

}  // namespace

bool PageQuery::Parse(std::string_view search, PageQuery& out, std::string& error) {
    out = PageQuery{};
    if (!search.empty() && search.front() == '?') search.remove_prefix(1);
    for (const std::string& pair : Split(search, '&')) {
        if (pair.empty()) continue;
        std::string_view p = pair;
        size_t eq = p.find('=');
        std::string name = Decode(p.substr(0, eq));
        // A pair without '=' is all name and gets an empty value.
        std::string value = eq == std::string_view::npos ? std::string() : Decode(p.substr(eq + 1));
        if (HasControl(name) || HasControl(value)) {
            // A name that itself holds a control character is shown as "?", which keeps that
            // character out of the message.
            error = Concat("the URL parameter \"", HasControl(name) ? std::string("?") : name,
                           "\" holds a control character (such as %00 or %0A); refused");
            return false;
        }
        if (std::find(kPageOwn.begin(), kPageOwn.end(), name) != kPageOwn.end()) {
            // A repeated page setting keeps its last value, while repeated options are all passed
            // on in order.
            out.page[name] = value;
        } else if (std::find(kAllowed.begin(), kAllowed.end(), name) == kAllowed.end()) {
            out.ignored.push_back(name);
        } else if (name == kFlag) {
            // A bare "autoplay" switches the flag on, as does any value but 0 and false; the value
            // itself is not passed on.
            if (value != "0" && value != "false") out.words.push_back("--" + name);
        } else {
            out.words.push_back("--" + name);
            out.words.push_back(value);
        }
    }
    return true;
}

}  // namespace sk
