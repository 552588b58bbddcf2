/*
 * Turns asset paths into files below a root directory and loads them as text, prefabs or typed
 * assets. Loaders and built-in makers are registered by type in process-wide tables, and a typed
 * load tries the cache, then a built-in maker, then the file loader of that type. Successful
 * prefab and typed loads are cached, while failures are tried again at the next request. Changing
 * the root empties the caches but keeps the registrations. The tables have no locking, so calls
 * from several threads need their own.
 */
#include "platform/io/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Text.h"
#include "platform/io/Document.h"

namespace sk {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

// Assets are keyed by type and full path, so one path requested as two types gives two entries. A
// shared_ptr<void> still destroys the object as the type it was created with.
struct Store {
    std::string root = "assets";
    std::map<std::string, Ref<GameObject>> prefabs;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
};

// The tables are function-local statics, built at first use, so code that registers during static
// initialization does not depend on the order of source files.
Store& St() {
    static Store s;
    return s;
}

using BuiltinMaker = std::function<std::shared_ptr<void>(const std::string& name)>;

std::map<std::pair<std::type_index, std::string>, BuiltinMaker>& Builtins() {
    static std::map<std::pair<std::type_index, std::string>, BuiltinMaker> b;
    return b;
}

std::unordered_map<std::type_index, Resources::InlineLoader>& InlineLoaders() {
    static std::unordered_map<std::type_index, Resources::InlineLoader> l;
    return l;
}

std::set<std::type_index>& OptionalTypes() {
    static std::set<std::type_index> types;
    return types;
}

std::unordered_map<std::type_index, LoaderEntry>& Loaders() {
    static std::unordered_map<std::type_index, LoaderEntry> l;
    return l;
}

}  // namespace

// Cached entries are keyed by paths relative to the root, so they would be wrong under a new one.
void Resources::SetRoot(std::string directory) {
    St().root = std::move(directory);
    ClearCache();
}

const std::string& Resources::root() { return St().root; }

// Accepts only relative paths with forward slashes: "Models/Spider.glb" passes, while "../x", "/x"
// and "C:x" are refused. Ruling out the colon also keeps "prefix:name" asset names from being
// taken for files.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    for (const std::string& part : Split(path, '/'))
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

// Binary mode keeps the bytes as they are. An empty file gives an empty string; nullopt means it
// could not be opened.
std::optional<std::string> Resources::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::string> Resources::ResolveFile(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) {
        Debug::LogError(Concat("Resources: refused path \"", std::string(path.substr(0, path.find('\0'))),
                               "\": it would leave the asset root"));
        return std::nullopt;
    }
    namespace fs = std::filesystem;
    std::string base = St().root + "/" + std::string(path);
    // Extensions are tried in the given order and the bare path last. With ".json" and ".txt",
    // "a.txt" is looked up as "a.txt.json", then "a.txt.txt", then "a.txt".
    for (const std::string& ext : extensions) {
        std::string f = base + ext;
        // The error_code overload does not throw, so a file that cannot be examined counts as not
        // found.
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) return f;
    }
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base;
    return std::nullopt;
}

std::optional<std::string> Resources::ResolveFile(std::string_view path, std::initializer_list<const char*> extensions) {
    return ResolveFile(path, std::vector<std::string>(extensions.begin(), extensions.end()));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = ResolveFile(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

GameObject* Resources::LoadPrefab(std::string_view path) {
    auto& cache = St().prefabs;
    std::string key(path);
    auto it = cache.find(key);
    // An entry whose Ref tests false is not returned; the template is loaded again and replaces
    // it.
    if (it != cache.end() && it->second) return it->second.get();
    GameObject* root = Document::LoadTemplate(key);
    if (root) cache[key] = root;
    return root;
}

// Registering a type again replaces both its extensions and its loader, but assets already cached
// stay.
void Resources::RegisterLoader(std::type_index type, std::initializer_list<const char*> extensions, Loader loader) {
    Loaders().insert_or_assign(type, LoaderEntry{{extensions.begin(), extensions.end()}, std::move(loader)});
}

void Resources::MarkOptional(std::type_index type) { OptionalTypes().insert(type); }
bool Resources::IsOptional(std::type_index type) { return OptionalTypes().contains(type); }

void Resources::RegisterInlineLoader(std::type_index type, InlineLoader loader) {
    InlineLoaders().insert_or_assign(type, std::move(loader));
}

// The pointer refers into the table and stays valid when other types are added, since
// unordered_map does not move its elements. Registering the same type again changes the loader
// behind it.
const Resources::InlineLoader* Resources::FindInlineLoader(std::type_index type) {
    auto it = InlineLoaders().find(type);
    return it == InlineLoaders().end() ? nullptr : &it->second;
}

void Resources::RegisterBuiltin(std::type_index type, std::string prefix, BuiltinMaker make) {
    Builtins().insert_or_assign({type, std::move(prefix)}, std::move(make));
}

// The result is untyped, so the caller must cast it to the type it asked for. Null means that
// nothing could be loaded.
std::shared_ptr<void> Resources::LoadAsset(std::type_index type, std::string_view path) {
    auto& cache = St().assets;
    auto key = std::make_pair(type, std::string(path));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Splits at the first colon: "a:b:c" looks up prefix "a" and passes "b:c" to its maker. An
    // unregistered prefix falls through to the file loader, which still serves paths with a colon
    // after the '#', such as "x.glb#a:b".
    size_t colon = key.second.find(':');
    if (colon != std::string::npos) {
        auto bit = Builtins().find({type, key.second.substr(0, colon)});
        if (bit != Builtins().end()) {
            std::shared_ptr<void> asset = bit->second(key.second.substr(colon + 1));
            if (asset) cache[key] = asset;
            else Debug::LogError(Concat("Resources: no built-in asset \"", key.second, "\""));
            return asset;
        }
    }
    auto lit = Loaders().find(type);
    if (lit == Loaders().end()) {
        Debug::LogError(Concat("Resources: no loader for the asset type of \"", std::string(path), "\""));
        return nullptr;
    }
    // "Models/Spider.glb#Head": the file, and a part of it for the loader to pick.
    auto file = ResolveFile(path.substr(0, path.find('#')), lit->second.extensions);
    if (!file) return nullptr;
    // The loader gets the file and also the full path, since the part after '#' was cut off for
    // the file lookup. The cache key keeps that part, so each part of a file has its own entry.
    std::shared_ptr<void> asset = lit->second.load(*file, std::string(path));
    if (asset) cache[key] = asset;
    return asset;
}

// Assets still held through a shared_ptr elsewhere live on; the next load creates a new object
// beside them.
void Resources::ClearCache() {
    St().prefabs.clear();
    St().assets.clear();
}

}  // namespace sk
