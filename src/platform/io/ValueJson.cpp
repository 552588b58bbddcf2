/*
 * Converts values between JSON and C++ memory, steered by a TypeDesc that says what kind of value
 * sits at an untyped pointer. Reading and writing each switch on that kind and recurse: lists and
 * maps go element by element, classes field by field, unless a class brings its own JSON function.
 * While reading, a path such as "waves[2].speed" grows with the recursion, so a problem is
 * reported at the exact field, and reading then goes on with the remaining siblings to gather
 * further problems in one pass. The small readers at the top return plain results and leave the
 * reporting to ValueReader::Read.
 */
#include "platform/io/ValueJson.h"

#include "platform/io/JsonParse.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"

namespace sk {
namespace {

// Completes the "expected ..., found ..." messages, hence the articles in the text. Signed and
// unsigned integers share one wording because the parser's distinction means nothing to whoever
// wrote the document.
const char* KindOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unknown value";
    }
}

// Fills up to n floats from an array by position or from an object by the one-letter names in
// `names`, which must hold at least n characters. Components the JSON does not give are left
// alone, so callers fill `out` with the current values first. A failure midway can leave `out`
// partly written; callers therefore pass a local array and copy it only on success.
bool ReadFloats(const Json& j, float* out, int n, int minCount, const char* names) {
    if (j.is_array()) {
        // The upper bound also protects `out`: an array longer than n would write past its end.
        if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > n) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    // Object members are all optional here and minCount does not apply: {"y": 3} sets y alone, and
    // an empty object succeeds without changing anything. Members with other names are ignored.
    if (j.is_object()) {
        for (int i = 0; i < n; ++i) {
            std::string key(1, names[i]);
            auto it = j.find(key);
            if (it != j.end()) {
                if (!it->is_number()) return false;
                out[i] = it->get<float>();
            }
        }
        return true;
    }
    return false;
}

// Kept apart so that the caller can word a number that is too large differently from a value that
// is no whole number at all.
enum class IntRead { Ok, NotWhole, OutOfRange };

// A whole number that a 32-bit int holds; a larger one is refused rather than truncated.
IntRead ReadInt(const Json& j, int& out) {
    double d;
    // The unsigned test has to come first, since is_number_integer is also true for unsigned
    // values. Read as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the
    // range check.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return IntRead::OutOfRange;
        d = static_cast<double>(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
        std::int64_t v = j.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return IntRead::OutOfRange;
        d = static_cast<double>(v);
    } else if (j.is_number_float()) {
        d = j.get<double>();
        // A float without a fraction counts as whole: 3.0 gives 3, 3.5 is NotWhole. Infinity and
        // NaN stop here, before the range check and the cast.
        if (!std::isfinite(d) || std::floor(d) != d) return IntRead::NotWhole;
        // Both limits are exact in a double, so the comparison is precise, and the cast below
        // cannot overflow.
        if (d < INT_MIN || d > INT_MAX) return IntRead::OutOfRange;
    } else {
        return IntRead::NotWhole;
    }
    // The one place `out` is written; on either failure the caller's int stays as it was.
    out = static_cast<int>(d);
    return IntRead::Ok;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes "#rrggbb", "#rrggbbaa", an array of three or four floats, or an object with any of r, g, b
// and a. `c` is assigned only once everything has been read.
bool ReadColor(const Json& j, Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Only lengths 7 and 9 get through, which gives the loop below three or four whole pairs
        // and keeps it inside v.
        if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
        // Alpha starts at 1 for the form without an alpha pair: "#ff8000" gives 1, 128/255 (about
        // 0.502), 0 and alpha 1.
        float v[4] = {0, 0, 0, 1};
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return false;
            v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        c = {v[0], v[1], v[2], v[3]};
        return true;
    }
    float v[4] = {c.r, c.g, c.b, c.a};
    // Three numbers mean an opaque colour, whatever alpha the destination had. An object without
    // "a" keeps the current alpha instead.
    if (j.is_array() && j.size() == 3) v[3] = 1.0f;
    if (!ReadFloats(j, v, 4, 3, "rgba")) return false;
    c = {v[0], v[1], v[2], v[3]};
    return true;
}

// Floats print as the shortest text that reads back, integral ones without a fraction.
Json FloatJson(float f) {
    // The 1e15 limit keeps the cast well inside long long; larger integral floats take the text
    // route below.
    if (std::isfinite(f) && std::floor(f) == f && std::fabs(f) < 1e15f) return static_cast<long long>(f);
    // JSON has no way to write infinity or NaN, so they become null.
    if (!std::isfinite(f)) return nullptr;
    // Widening 0.1f directly would print as 0.10000000149011612; going through its short text
    // yields the double that prints as 0.1.
    return std::stod(Str(f));
}

}  // namespace

// `dst` must point to a live value of exactly the type `type` describes, because each case casts
// it without a check. `report` is called without testing that it is set, while resolveRef and
// degrade may be left empty.
bool ValueReader::Read(const Json& j, const TypeDesc& type, void* dst, const std::string& path) const {
    // Returns false so that a case can report and leave in a single statement.
    auto fail = [&](const std::string& expected) {
        report(path, Concat("expected ", expected, ", found ", KindOf(j)));
        return false;
    };
    auto readInt = [&](int& out) {
        switch (ReadInt(j, out)) {
            case IntRead::Ok: return true;
            case IntRead::OutOfRange:
                report(path, Concat(j.dump(), " is beyond the 32-bit integer range"));
                return false;
            case IntRead::NotWhole: break;
        }
        return fail("an integer");
    };
    switch (type.kind) {
        case ValueKind::Bool:
            // Integers stand in for booleans, with anything but 0 as true. A float such as 1.0 is
            // refused.
            if (j.is_boolean()) *static_cast<bool*>(dst) = j.get<bool>();
            else if (j.is_number_integer()) *static_cast<bool*>(dst) = j.get<std::int64_t>() != 0;
            else return fail("a boolean");
            return true;
        case ValueKind::Int: return readInt(*static_cast<int*>(dst));
        case ValueKind::Float:
            if (!j.is_number()) return fail("a number");
            *static_cast<float*>(dst) = j.get<float>();
            return true;
        case ValueKind::String:
            if (j.is_null()) *static_cast<std::string*>(dst) = "";
            else if (j.is_string()) *static_cast<std::string*>(dst) = j.get<std::string>();
            else return fail("a string");
            return true;
        case ValueKind::Vector2: {
            auto* v = static_cast<Vector2*>(dst);
            // Starts from the current components, so an object naming only one of them leaves the
            // other unchanged.
            float f[2] = {v->x, v->y};
            if (!ReadFloats(j, f, 2, 2, "xy")) return fail("[x, y]");
            *v = {f[0], f[1]};
            return true;
        }
        case ValueKind::Vector3: {
            auto* v = static_cast<Vector3*>(dst);
            float f[3] = {v->x, v->y, v->z};
            // Two numbers are enough: [1, 2] sets x and y and keeps the current z.
            if (!ReadFloats(j, f, 3, 2, "xyz")) return fail("[x, y, z]");
            *v = {f[0], f[1], f[2]};
            return true;
        }
        case ValueKind::Vector4: {
            auto* v = static_cast<Vector4*>(dst);
            float f[4] = {v->x, v->y, v->z, v->w};
            if (!ReadFloats(j, f, 4, 4, "xyzw")) return fail("[x, y, z, w]");
            *v = {f[0], f[1], f[2], f[3]};
            return true;
        }
        case ValueKind::Quaternion: {
            auto* q = static_cast<Quaternion*>(dst);
            // Three numbers are Euler angles; four, or an object with w, a quaternion.
            if (j.is_array() && j.size() == 3) {
                float e[3];
                if (!ReadFloats(j, e, 3, 3, "xyz")) return fail("Euler angles [x, y, z]");
                *q = Quaternion::Euler(e[0], e[1], e[2]);
                return true;
            }
            // Any object arrives here, with or without w. Missing members come from the current
            // rotation, and the mix is normalised before it is stored.
            float f[4] = {q->x, q->y, q->z, q->w};
            if (!ReadFloats(j, f, 4, 4, "xyzw")) return fail("Euler angles [x, y, z]");
            *q = Quaternion::Normalize({f[0], f[1], f[2], f[3]});
            return true;
        }
        case ValueKind::Color:
            if (!ReadColor(j, *static_cast<Color*>(dst))) return fail("a colour [r, g, b, a] or \"#rrggbb\"");
            return true;
        case ValueKind::Enum: {
            const EnumInfo* info = type.enumInfo();
            // A number is stored as it is, without checking that the enum has a name for it.
            if (j.is_number_integer()) {
                int v;
                if (!readInt(v)) return false;
                type.setInt(dst, v);
                return true;
            }
            // Names can be looked up only when the enum's description is available; otherwise a
            // string falls through to the message asking for a number.
            if (j.is_string() && info) {
                int v;
                if (info->ValueOf(j.get<std::string>(), v)) {
                    type.setInt(dst, v);
                    return true;
                }
                std::vector<std::string> names;
                for (auto& [n, _] : info->values) names.push_back(n);
                report(path, Concat("unknown ", info->name, " value \"", j.get<std::string>(), "\" (one of ",
                                    Join(names, ", "), ")"));
                return false;
            }
            return fail(info ? Concat("a ", info->name, " name or number") : std::string("a number"));
        }
        case ValueKind::List: {
            // Null means an empty list. A map, by contrast, refuses null.
            if (j.is_null()) {
                type.resize(dst, 0);
                return true;
            }
            if (!j.is_array()) return fail("an array");
            type.resize(dst, j.size());
            // `ok &= Read(...)` does not short-circuit, so elements after a bad one are still read
            // and their problems reported too.
            bool ok = true;
            for (size_t i = 0; i < j.size(); ++i)
                ok &= Read(j[i], *type.element, type.at(dst, i), Concat(path, "[", static_cast<int>(i), "]"));
            return ok;
        }
        case ValueKind::Map: {
            if (!j.is_object()) return fail("an object");
            // The document replaces the map rather than merging into it: keys it does not mention
            // are gone afterwards.
            type.clear(dst);
            bool ok = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                int dummy;
                // Checked before insert, so a key that is no integer never reaches an int-keyed
                // map. The parsed number is dropped, as insert takes the key's text.
                if (type.intKeys && !ParseInt(it.key(), dummy)) {
                    report(path, Concat("map key \"", it.key(), "\" is not an integer"));
                    ok = false;
                    continue;
                }
                ok &= Read(it.value(), *type.element, type.insert(dst, it.key()), Concat(path, ".", it.key()));
            }
            return ok;
        }
        case ValueKind::Class: {
            const ClassInfo* info = type.classInfo();
            if (!info) {
                report(path, "this field's type is not registered for reading");
                return false;
            }
            // A class's own reader takes precedence over the field-by-field path. It gets the JSON
            // as an untyped pointer and reports through `err`, which is passed on with this path.
            if (info->readJson) {
                std::string err;
                if (!info->readJson(dst, &j, err)) {
                    report(path, err);
                    return false;
                }
                return true;
            }
            return ReadRecord(j, *info, dst, path);
        }
        case ValueKind::ObjectRef: {
            // Null clears the reference and is accepted even where no resolver is set.
            if (j.is_null()) {
                type.setRef(dst, nullptr);
                return true;
            }
            if (!resolveRef) return fail("no object reference here");
            std::string err;
            Object* o = resolveRef(j, type, err);
            if (!o) {
                report(path, err);
                return false;
            }
            type.setRef(dst, o);
            return true;
        }
        case ValueKind::Asset: {
            if (j.is_null()) {
                type.setAsset(dst, nullptr);
                return true;
            }
            // An object without "asset" is the asset itself, written inline; with "asset" it names
            // a path, just as a plain string does.
            if (j.is_object() && !j.contains("asset")) {
                const Resources::InlineLoader* inl = Resources::FindInlineLoader(type.type);
                if (!inl) return fail("a resource path");
                std::string error;
                std::shared_ptr<void> a = (*inl)(&j, error);
                if (!a) {
                    report(path, error);
                    return false;
                }
                type.setAsset(dst, std::move(a));
                return true;
            }
            std::string p;
            if (j.is_string()) p = j.get<std::string>();
            else if (j.is_object() && j.contains("asset") && j["asset"].is_string()) p = j["asset"].get<std::string>();
            else return fail("a resource path");
            std::shared_ptr<void> a = Resources::LoadAsset(type.type, p);
            // Both conditions are needed: the type is marked optional and the caller set
            // `degrade`. The field is then emptied and the read counts as a success, so the
            // surrounding document does not fail.
            if (!a && degrade && Resources::IsOptional(type.type)) {
                degrade(path, Concat("cannot load \"", p, "\"; going on without it"));
                type.setAsset(dst, nullptr);
                return true;
            }
            if (!a) {
                report(path, Concat("cannot load \"", p, "\""));
                return false;
            }
            type.setAsset(dst, std::move(a));
            return true;
        }
    }
    return false;
}

// Walks the document's members, not the class's fields, so fields the document leaves out keep
// their values. As in lists, one bad member does not stop the rest.
bool ValueReader::ReadRecord(const Json& j, const ClassInfo& info, void* dst, const std::string& path) const {
    if (!j.is_object()) {
        report(path, Concat("expected an object, found ", KindOf(j)));
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        void* self = dst;
        const FieldInfo* f = info.FindField(it.key(), self);
        // At the top level the path is empty and the dot is left out: "speed" there,
        // "player.speed" inside a member "player".
        std::string sub = path.empty() ? it.key() : Concat(path, ".", it.key());
        if (!f) {
            if (unknownMembersAreErrors) {
                report(sub, Concat("unknown field of ", info.name));
                ok = false;
            }
            continue;
        }
        ok &= Read(it.value(), *f->type, f->access(self), sub);
    }
    return ok;
}

// Counterpart of Read, which accepts the shapes written for plain values: vectors, rotations and
// colours as objects with named members, enums as numbers. Nothing is reported from here; what
// cannot be expressed becomes null.
void WriteValue(const void* src, const TypeDesc& type, Json& out) {
    switch (type.kind) {
        case ValueKind::Bool: out = *static_cast<const bool*>(src); return;
        case ValueKind::Int: out = *static_cast<const int*>(src); return;
        case ValueKind::Float: out = FloatJson(*static_cast<const float*>(src)); return;
        case ValueKind::String: out = *static_cast<const std::string*>(src); return;
        case ValueKind::Vector2: {
            auto v = *static_cast<const Vector2*>(src);
            out = Json::object({{"x", FloatJson(v.x)}, {"y", FloatJson(v.y)}});
            return;
        }
        case ValueKind::Vector3: {
            auto v = *static_cast<const Vector3*>(src);
            out = Json::object({{"x", FloatJson(v.x)}, {"y", FloatJson(v.y)}, {"z", FloatJson(v.z)}});
            return;
        }
        case ValueKind::Vector4: {
            auto v = *static_cast<const Vector4*>(src);
            out = Json::object({{"x", FloatJson(v.x)}, {"y", FloatJson(v.y)}, {"z", FloatJson(v.z)}, {"w", FloatJson(v.w)}});
            return;
        }
        case ValueKind::Quaternion: {
            auto q = *static_cast<const Quaternion*>(src);
            out = Json::object({{"x", FloatJson(q.x)}, {"y", FloatJson(q.y)}, {"z", FloatJson(q.z)}, {"w", FloatJson(q.w)}});
            return;
        }
        case ValueKind::Color: {
            auto c = *static_cast<const Color*>(src);
            out = Json::object({{"r", FloatJson(c.r)}, {"g", FloatJson(c.g)}, {"b", FloatJson(c.b)}, {"a", FloatJson(c.a)}});
            return;
        }
        case ValueKind::Enum: out = type.getInt(src); return;
        case ValueKind::List: {
            out = Json::array();
            // The element accessor is given a non-const pointer, hence the cast; the list is only
            // read through it. The same goes for the map and record casts below.
            void* p = const_cast<void*>(src);
            for (size_t i = 0; i < type.size(src); ++i) {
                Json e;
                WriteValue(type.at(p, i), *type.element, e);
                out.push_back(std::move(e));
            }
            return;
        }
        case ValueKind::Map: {
            out = Json::object();
            type.forEach(const_cast<void*>(src), [&](const std::string& k, void* v) {
                Json e;
                WriteValue(v, *type.element, e);
                out[k] = std::move(e);
            });
            return;
        }
        case ValueKind::Class: {
            const ClassInfo* info = type.classInfo();
            if (!info) {
                out = nullptr;
                return;
            }
            if (info->writeJson) info->writeJson(src, &out);
            else WriteRecord(src, *info, out);
            return;
        }
        case ValueKind::ObjectRef: {
            Object* o = type.getRef(src);
            // Written as an id rather than the object's contents, which also keeps objects that
            // refer to each other from recursing forever. Reading it back needs a resolveRef that
            // understands this form.
            if (o) out = Json::object({{"instanceID", o->InstanceId()}});
            else out = nullptr;
            return;
        }
        // Neither path nor contents are written. Read takes the null as an empty asset, so reading
        // this output back clears the field.
        case ValueKind::Asset: out = nullptr; return;
    }
}

void WriteRecord(const void* src, const ClassInfo& info, Json& out) {
    // Made an object before any field is visited, so a class without fields gives {} and not null.
    out = Json::object();
    info.ForEachField(const_cast<void*>(src), [&](const FieldInfo& f, void* self) {
        Json v;
        WriteValue(f.access(self), *f.type, v);
        out[f.name] = std::move(v);
    });
}

namespace {
// `is` is the Json type test that matches T, called through a member pointer. It runs before get,
// so a mismatch comes back as false instead of an exception, and `out` stays untouched.
template <class T, class IsType>
bool ReadMemberAs(const Json& j, const char* key, T& out, IsType is) {
    if (!j.is_object()) return true;
    auto it = j.find(key);
    if (it == j.end()) return true;
    // No conversions: a 1 for a bool member is refused here, although Read would accept it, and so
    // is null for a string.
    if (!((*it).*is)()) return false;
    out = it->template get<T>();
    return true;
}
}  // namespace

bool ReadMember(const Json& j, const char* key, std::string& out) { return ReadMemberAs(j, key, out, &Json::is_string); }
bool ReadMember(const Json& j, const char* key, bool& out) { return ReadMemberAs(j, key, out, &Json::is_boolean); }

std::optional<Json> LoadJsonFile(const std::string& file, const char* assetType) {
    // Only the failed read is logged here, with the asset type in front; the text and the file
    // name then go to ParseJson, whose result is returned unchanged.
    auto text = Resources::ReadFile(file);
    if (!text) {
        Debug::LogError(Concat(assetType, ": cannot read \"", file, "\""));
        return std::nullopt;
    }
    return ParseJson<Json>(*text, file);
}

}  // namespace sk
