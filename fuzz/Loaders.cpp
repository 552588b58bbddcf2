/*
 * Feeds raw bytes to the readers of the engine and the game, one function for each kind of input,
 * and discards the results. Formats read from memory get the bytes as a string; those read from
 * disk get them through a file in the scratch directory. Engine, asset root and preferences
 * directory are process-wide, so a function that changes one restores or restarts it before
 * returning. Targets pairs the functions with names for callers that look them up.
 */
#include "Loaders.h"

#include <stb_truetype.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data/GameData.h"
#include "data/TransformDictionary.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/io/Document.h"
#include "platform/io/JsonUtility.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Resources.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "platform/render/GltfImporter.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/FontCheck.h"

namespace {

// A record with a field of every kind the JSON serialiser reads.
enum class FuzzKind { A, B };
struct FuzzInner {
    int n = 0;
    std::string s;
};
// FuzzInner appears both inside a list and as a direct member, so nested records are read by both
// routes.
struct FuzzEverything {
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    sk::Vector2 v2;
    sk::Vector3 v3;
    sk::Quaternion q;
    sk::Color c;
    FuzzKind k = FuzzKind::A;
    std::vector<int> list;
    std::vector<FuzzInner> records;
    std::map<std::string, float> map;
    FuzzInner inner;
};

}  // namespace

SK_ENUM(FuzzKind, {{"A", FuzzKind::A}, {"B", FuzzKind::B}});
SK_RECORD(FuzzInner) {
    r.Field("n", &FuzzInner::n);
    r.Field("s", &FuzzInner::s);
}
SK_RECORD(FuzzEverything) {
    r.Field("b", &FuzzEverything::b);
    r.Field("i", &FuzzEverything::i);
    r.Field("f", &FuzzEverything::f);
    r.Field("s", &FuzzEverything::s);
    r.Field("v2", &FuzzEverything::v2);
    r.Field("v3", &FuzzEverything::v3);
    r.Field("q", &FuzzEverything::q);
    r.Field("c", &FuzzEverything::c);
    r.Field("k", &FuzzEverything::k);
    r.Field("list", &FuzzEverything::list);
    r.Field("records", &FuzzEverything::records);
    r.Field("map", &FuzzEverything::map);
    r.Field("inner", &FuzzEverything::inner);
}

namespace sk::fuzz {
namespace {

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = Scratch() + "/" + name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a loader opens it. Truncation keeps out the tail of a longer earlier input.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace

const std::string& Scratch() {
    // Made on the first call and then reused. The process id in the name, as in skitter-fuzz-4242,
    // keeps fuzzers that run side by side apart.
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("skitter-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir;
}

void Document(const uint8_t* data, size_t size) {
    Scene* scene = World::CreateScene("Fuzz", true);
    // The sk:: prefix on the next line is needed: inside sk::fuzz a plain Document names this
    // function, not the engine's class.
    sk::Document::LoadText(Text(data, size), "fuzz.json", scene);
    World::UnloadScene(scene);
    // Objects a document kept across scene loads (a level controller, an audio manager) go too.
    Engine::Shutdown();
    Engine::Init();
}

void Config(const uint8_t* data, size_t size) {
    std::string text = Text(data, size);
    GameData gd;
    // MissingMember is consulted only after the text has parsed, and Init runs only when it
    // reports nothing missing.
    if (!sk::JsonUtility::FromJson(text, gd, "game_data") || !GameData::MissingMember(text).empty()) return;
    gd.Init();
    for (int level = 0; level < 8; ++level) gd.GetLevelProgress(level);
}

void DataCenter(const uint8_t* data, size_t size) {
    TransformDictionary dictionary;
    if (!sk::JsonUtility::FromJson(Text(data, size), dictionary, "data_center")) return;
    // A full round trip: the entries become a dictionary, a new TransformDictionary is built from
    // it, and that is written as JSON.
    if (auto items = dictionary.ToDictionary()) sk::JsonUtility::ToJson(TransformDictionary(*items));
}

void JsonUtility(const uint8_t* data, size_t size) {
    FuzzEverything e;
    // The result is not tested, so the writer also runs over a record whose reading failed.
    sk::JsonUtility::FromJson(Text(data, size), e, "fuzz");
    sk::JsonUtility::ToJson(e);
}

void AnimatorController(const uint8_t* data, size_t size) {
    sk::AnimatorController::Parse(Text(data, size), "fuzz.controller.json");
}

void AnimationClip(const uint8_t* data, size_t size) {
    sk::AnimationClip::LoadFile(WriteScratch("fuzz.clip.json", data, size));
}

void Material(const uint8_t* data, size_t size) { sk::Material::LoadFile(WriteScratch("fuzz.mat.json", data, size)); }

void Physics(const uint8_t* data, size_t size) {
    sk::Physics::LoadLayerCollisionMatrix(Text(data, size), "physics.json");
}

void Gltf(const uint8_t* data, size_t size) {
    // A model reads its buffers from under the asset root: here the scratch directory is it.
    std::string root = Resources::root();
    Resources::SetRoot(Scratch());
    // The size test comes first so that four bytes exist to compare. Input starting with glTF is
    // saved as .glb; anything else, or fewer than four bytes, as .gltf.
    bool binary = size >= 4 && Text(data, 4) == "glTF";
    GltfImporter::Load(WriteScratch(binary ? "fuzz.glb" : "fuzz.gltf", data, size));
    Resources::SetRoot(root);
}

void Png(const uint8_t* data, size_t size) { Texture2D::LoadFile(WriteScratch("fuzz.png", data, size)); }

void Wav(const uint8_t* data, size_t size) { AudioClip::FromWav(Text(data, size), "fuzz.wav"); }

void Font(const uint8_t* data, size_t size) {
    // The check, then what the interface's font reads of a file that passes it.
    std::string bytes = Text(data, size);
    std::string why;
    // stb_truetype takes a pointer with no length, so nothing below may run on bytes that the
    // check rejected.
    if (!CheckFontFile(bytes, why)) return;
    const auto* font = reinterpret_cast<const unsigned char*>(bytes.data());
    int offset = stbtt_GetFontOffsetForIndex(font, 0);
    stbtt_fontinfo info{};
    if (offset < 0 || !stbtt_InitFont(&info, font, offset)) return;
    int ascent, descent, gap, advance, bearing;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // The last code point needs more than 16 bits. One that the font lacks gives glyph 0, whose
    // metrics are read like the others.
    for (int codepoint : {0x41, 0x67, 0x20, 0x4E2D, 0x1F600}) {
        int glyph = stbtt_FindGlyphIndex(&info, codepoint);
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    }
}

void Prefs(const uint8_t* data, size_t size) {
    std::string dir = Scratch() + "/prefs";
    // Emptied first so that nothing an earlier input left beside the database is read with this
    // one. The directory must exist again before WriteScratch, which creates none.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    WriteScratch("prefs/prefs.db", data, size);
    std::string previous = PlayerPrefs::dataDirectory();
    PlayerPrefs::SetDataDirectory(dir);
    int level = PlayerPrefs::GetInt("Level", 1);
    PlayerPrefs::GetString("data_center");
    PlayerPrefs::GetFloat("camera_move_speed", 7.0f);
    // The bound keeps the addition from overflowing: 999 becomes 1000, while 1000 and 2147483647
    // are written back unchanged.
    PlayerPrefs::SetInt("Level", level < 1000 ? level + 1 : level);
    PlayerPrefs::Save();
    PlayerPrefs::SetDataDirectory(previous);
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"document", &Document},   {"config", &Config},
        {"data_center", &DataCenter}, {"json_utility", &JsonUtility},
        {"animator_controller", &AnimatorController}, {"animation_clip", &AnimationClip},
        {"material", &Material},   {"physics", &Physics},
        {"gltf", &Gltf},           {"png", &Png},
        {"wav", &Wav},             {"font", &Font},
        {"prefs", &Prefs},
    };
    return targets;
}

}  // namespace sk::fuzz
