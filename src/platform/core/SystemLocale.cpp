#include "platform/core/SystemLocale.h"

#include <SDL.h>

namespace sk {
namespace {
std::optional<std::vector<std::string>>& overridden() {
    static std::optional<std::vector<std::string>> locales;
    return locales;
}
}  // namespace

// SDL reads the desktop's locale settings, and navigator.languages in the browser build.
std::vector<std::string> SystemLocale::Preferred() {
    if (overridden()) return *overridden();
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    for (const SDL_Locale* l = locales; l->language; ++l)
        out.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
    SDL_free(locales);
    return out;
}

void SystemLocale::Override(std::optional<std::vector<std::string>> locales) { overridden() = std::move(locales); }

}  // namespace sk
