#include "platform/core/SystemLocale.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <SDL.h>
#endif

#include "platform/core/Text.h"

namespace sk {
namespace {

std::optional<std::vector<std::string>>& overridden() {
    static std::optional<std::vector<std::string>> locales;
    return locales;
}

#ifdef __EMSCRIPTEN__
// The browser build's SDL leaves its locale part out: the page asks the browser itself.
EM_JS(void, sk_browser_languages, (char* out, int size), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    stringToUTF8(Array.prototype.join.call(list, ","), out, size);
});

std::vector<std::string> AskSystem() {
    char buffer[512] = {};
    sk_browser_languages(buffer, sizeof buffer);
    std::vector<std::string> out;
    for (std::string& tag : Split(buffer, ','))
        if (!tag.empty()) out.push_back(std::move(tag));
    return out;
}
#else
// SDL reads the desktop's locale settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux).
std::vector<std::string> AskSystem() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    for (const SDL_Locale* l = locales; l->language; ++l)
        out.push_back(l->country ? Concat(l->language, "-", l->country) : std::string(l->language));
    SDL_free(locales);
    return out;
}
#endif

}  // namespace

std::vector<std::string> SystemLocale::Preferred() { return overridden() ? *overridden() : AskSystem(); }

void SystemLocale::Override(std::optional<std::vector<std::string>> locales) { overridden() = std::move(locales); }

}  // namespace sk
