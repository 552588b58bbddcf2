#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace sk {

class GameObject;

// The resource store: files under the asset root, named by path without extension. A "#name"
// after the path names a part of the file for its loader ("Models/Spider.glb#Head").
class Resources {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& file, const std::string& path)>;

    static void SetRoot(std::string directory);
    static const std::string& root();

    // "game_data" reads <root>/game_data.json (or .txt, or the exact name).
    static std::optional<std::string> LoadText(std::string_view path);
    // A template document, loaded once and never ticked: give it to Instantiate.
    static GameObject* LoadPrefab(std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAsset(typeid(T), path));
    }
    static std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view path);

    // Asset types register how they load, with the file extensions they accept.
    static void RegisterLoader(std::type_index type, std::initializer_list<const char*> extensions, Loader loader);
    // Asset types the game goes on without (sounds): a document field naming one that cannot be
    // loaded is one error line and stays empty instead of failing the document.
    static void MarkOptional(std::type_index type);
    static bool IsOptional(std::type_index type);
    // Assets made in code and named "prefix:name" ("primitive:box"); ':' never names a file.
    static void RegisterBuiltin(std::type_index type, std::string prefix,
                                std::function<std::shared_ptr<void>(const std::string& name)> make);

    // Assets written inline in a document as a JSON object ({"color": [1, 0, 0, 1]} for a
    // material). `json` is an nlohmann::ordered_json (platform side only); null with `error` set
    // when it cannot be read.
    using InlineLoader = std::function<std::shared_ptr<void>(const void* json, std::string& error)>;
    static void RegisterInlineLoader(std::type_index type, InlineLoader loader);
    static const InlineLoader* FindInlineLoader(std::type_index type);

    // The file a resource path names, or nothing (with a log line when the path is unsafe).
    static std::optional<std::string> ResolveFile(std::string_view path, std::initializer_list<const char*> extensions);
    static std::optional<std::string> ResolveFile(std::string_view path, const std::vector<std::string>& extensions);
    // Refuses paths that would leave the root: absolute, "..", backslashes, NUL, empty.
    static bool IsSafePath(std::string_view path);
    static std::optional<std::string> ReadFile(const std::string& file);

    static void ClearCache();
};

}  // namespace sk
