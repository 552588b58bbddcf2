/*
 * Describes C++ types at run time so that generic code can handle values without knowing their
 * types. A registrar object, created by the macros at the end, puts a ClassInfo in the registry
 * and lets a ClassBuilder fill in its fields, methods and routines. A field points to a TypeDesc,
 * made once per type by DescOf, whose function pointers work on a value behind a void pointer.
 * Containers describe their elements with a further TypeDesc, while classes are looked up in the
 * registry when needed. Callers must pass the address of exactly the class or value described.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sk {

class Component;
class GameObject;
struct ClassInfo;

// How a reflected value is stored: what documents, copies and dumps need to know of a type.
enum class ValueKind {
    Bool, Int, Float, String, Vector2, Vector3, Vector4, Quaternion, Color,
    // Of these, all but Class get extra functions in TypeDesc; a Class value is opened through its
    // ClassInfo instead.
    Enum, List, Map, Class, ObjectRef, Asset
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    const char* NameOf(int v) const;
    bool ValueOf(std::string_view name, int& out) const;
};

// The operations for one stored type. Simple sets kind, type and assign; the rest stay at their
// defaults unless the kind uses them, so check kind before calling one. kind and type must remain
// the first two members, because Simple fills them by position.
struct TypeDesc {
    ValueKind kind;
    std::type_index type;
    // dst must already hold a live value: it is assigned to, not constructed.
    void (*assign)(void* dst, const void* src) = nullptr;

    // Enum: stored as its underlying int.
    int (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, int) = nullptr;

    // List and Map.
    const TypeDesc* element = nullptr;
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    // The index is not checked, and the pointer stops being valid after a resize that moves the
    // storage.
    void* (*at)(void*, size_t) = nullptr;
    bool intKeys = false;
    void (*clear)(void*) = nullptr;
    // Returns the value's address. A key already present gives the existing value, unchanged.
    void* (*insert)(void*, const std::string& key) = nullptr;
    void (*forEach)(void*, const std::function<void(const std::string&, void*)>&) = nullptr;

    // ObjectRef: target is GameObject when targetIsGameObject, else a component class.
    bool targetIsGameObject = false;
    Object* (*getRef)(const void*) = nullptr;
    // An object of another type clears the reference instead of leaving it as it was.
    void (*setRef)(void*, Object*) = nullptr;
    bool (*accepts)(Object*) = nullptr;  // whether an object fits the reference's type

    // Asset: a std::shared_ptr<T> loaded through Resources.
    void (*setAsset)(void*, std::shared_ptr<void>) = nullptr;
    bool (*hasAsset)(const void*) = nullptr;

    const EnumInfo* enumInfo() const;   // Enum
    const ClassInfo* classInfo() const; // Class: a registered record, or a custom value type
    std::string typeName() const;
};

struct MethodArg {
    enum class Kind { None, Int, Float, String, Bool } kind = Kind::None;
    int i = 0;
    float f = 0;
    std::string s;
    bool b = false;
};

struct FieldInfo {
    std::string name;
    // Points at the static inside DescOf, so it is not owned and lasts for the whole program.
    const TypeDesc* type;
    // Turns the address of the registering class into that of the field inside it. For an object
    // of a derived class, go through toBase first.
    std::function<void*(void*)> access;
};

struct MethodInfo {
    std::string name;
    MethodArg::Kind arg = MethodArg::Kind::None;
    // Reads the MethodArg member that fits arg without looking at the kind passed in: a method
    // registered as Float takes f, so an argument with just i = 3 set would arrive as 0.
    std::function<void(void*, const MethodArg&)> call;
};

struct RoutineInfo {
    std::string name;
    std::function<Coroutine(void*)> start;
};

// Reflection of one class: its designer fields and callable methods, and its base.
struct ClassInfo {
    // name, type and baseType stay first and in this order, because the registrars fill them by
    // position.
    std::string name;
    std::type_index type;
    // Kept as a type rather than a pointer, so that a class can be registered before its base.
    std::type_index baseType;
    // Can be set while the base itself is unregistered, so chain walks test both base() and this
    // pointer.
    void* (*toBase)(void*) = nullptr;
    bool isComponent = false;
    // The caller takes over the new component. Null for an abstract class.
    Component* (*create)() = nullptr;
    void* (*fromComponent)(Component*) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<RoutineInfo> routines;
    // Custom value types (curves ...) read and write themselves from a JSON value (an
    // nlohmann::ordered_json behind void*, platform side only).
    bool (*readJson)(void* dst, const void* json, std::string& error) = nullptr;
    void (*writeJson)(const void* src, void* json) = nullptr;

    const ClassInfo* base() const;
    bool IsA(const ClassInfo* other) const;
    // Looks up along the base chain; `self` is adjusted to the owner class.
    const FieldInfo* FindField(std::string_view name, void*& self) const;
    const MethodInfo* FindMethod(std::string_view name, void*& self) const;
    const RoutineInfo* FindRoutine(std::string_view name, void*& self) const;
    // Visits the fields of this class and its bases, base first.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& fn) const;
};

class Reflection {
public:
    // The returned reference stays good, so registrars go on filling the entry after it is in the
    // registry.
    static ClassInfo& Register(ClassInfo info);
    static const ClassInfo* Find(std::type_index type);
    static const ClassInfo* FindByName(std::string_view name);
    static const ClassInfo* Of(const Component* component);
    static void RegisterEnum(std::type_index type, EnumInfo info);
    static const EnumInfo* FindEnum(std::type_index type);
    static std::vector<const ClassInfo*> All();
    // Documents name a component with "type", so no component field may take that name.
    static void CheckComponentFields(const ClassInfo& info);
};

// ---- type descriptions ----

template <class T, class = void>
struct TypeDescOf;

namespace detail {
template <class T> void AssignValue(void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); }
template <class T> TypeDesc Simple(ValueKind k) {
    TypeDesc d{k, typeid(T)};
    d.assign = &AssignValue<T>;
    return d;
}
// These tests keep the general class case further down from also matching a type with its own
// partial specialisation, which would make the choice ambiguous.
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V> struct IsMap<std::map<K, V>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <class T>
const TypeDesc* DescOf() {
    // Built on first use, one per type, so the address can be kept. Describing a class does not
    // look into its fields, so a record that holds a list of its own type causes no endless
    // recursion.
    static const TypeDesc desc = TypeDescOf<T>::Make();
    return &desc;
}

#define SK_SIMPLE_DESC(T, K) \
    template <> struct TypeDescOf<T> { static TypeDesc Make() { return detail::Simple<T>(ValueKind::K); } };
// Several of these types are classes too, but a full specialisation ranks above the general class
// case.
SK_SIMPLE_DESC(bool, Bool)
SK_SIMPLE_DESC(int, Int)
SK_SIMPLE_DESC(float, Float)
SK_SIMPLE_DESC(std::string, String)
SK_SIMPLE_DESC(Vector2, Vector2)
SK_SIMPLE_DESC(Vector3, Vector3)
SK_SIMPLE_DESC(Vector4, Vector4)
SK_SIMPLE_DESC(Quaternion, Quaternion)
SK_SIMPLE_DESC(Color, Color)
#undef SK_SIMPLE_DESC

template <class T>
struct TypeDescOf<T, std::enable_if_t<std::is_enum_v<T>>> {
    static TypeDesc Make() {
        TypeDesc d = detail::Simple<T>(ValueKind::Enum);
        d.getInt = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
        d.setInt = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
        return d;
    }
};

template <class T>
struct TypeDescOf<std::vector<T>> {
    static TypeDesc Make() {
        TypeDesc d = detail::Simple<std::vector<T>>(ValueKind::List);
        d.element = DescOf<T>();
        d.size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); };
        d.resize = [](void* p, size_t n) { static_cast<std::vector<T>*>(p)->resize(n); };
        // Rules out std::vector<bool>, whose elements have no address of their own.
        d.at = [](void* p, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(p))[i]; };
        return d;
    }
};

template <class K, class V>
struct TypeDescOf<std::map<K, V>> {
    static_assert(std::is_same_v<K, std::string> || std::is_same_v<K, int>, "map keys are strings or ints");
    static TypeDesc Make() {
        TypeDesc d = detail::Simple<std::map<K, V>>(ValueKind::Map);
        d.element = DescOf<V>();
        d.intKeys = std::is_same_v<K, int>;
        d.size = [](const void* p) { return static_cast<const std::map<K, V>*>(p)->size(); };
        d.clear = [](void* p) { static_cast<std::map<K, V>*>(p)->clear(); };
        d.insert = [](void* p, const std::string& key) -> void* {
            auto& m = *static_cast<std::map<K, V>*>(p);
            // std::stoi throws on text that does not start with a number. "7" reaches key 7 and
            // adds a default value if there is none.
            if constexpr (std::is_same_v<K, int>) return &m[std::stoi(key)];
            else return &m[key];
        };
        d.forEach = [](void* p, const std::function<void(const std::string&, void*)>& fn) {
            for (auto& [k, v] : *static_cast<std::map<K, V>*>(p)) {
                // Entries follow the map's own order: int keys come as 2, 10, while string keys
                // come as "10", "2".
                if constexpr (std::is_same_v<K, int>) fn(std::to_string(k), &v);
                else fn(k, &v);
            }
        };
        return d;
    }
};

template <class T>
struct TypeDescOf<Ref<T>> {
    static TypeDesc Make() {
        TypeDesc d = detail::Simple<Ref<T>>(ValueKind::ObjectRef);
        d.targetIsGameObject = std::is_same_v<T, GameObject>;
        d.getRef = [](const void* p) -> Object* { return static_cast<const Ref<T>*>(p)->get(); };
        d.setRef = [](void* p, Object* o) { *static_cast<Ref<T>*>(p) = o ? dynamic_cast<T*>(o) : nullptr; };
        // False for null, although setRef takes null to clear the reference.
        d.accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        // The target type of a component reference is looked up by type when needed.
        return d;
    }
};

template <class T>
struct TypeDescOf<std::shared_ptr<T>> {
    static TypeDesc Make() {
        TypeDesc d = detail::Simple<std::shared_ptr<T>>(ValueKind::Asset);
        d.type = typeid(T);  // the loader is found by the asset's type
        // static_pointer_cast checks nothing, so the pointer handed in must really hold a T.
        d.setAsset = [](void* p, std::shared_ptr<void> a) {
            *static_cast<std::shared_ptr<T>*>(p) = std::static_pointer_cast<T>(std::move(a));
        };
        d.hasAsset = [](const void* p) { return static_cast<bool>(*static_cast<const std::shared_ptr<T>*>(p)); };
        return d;
    }
};

// Any other class: a registered record or custom value type.
template <class T>
struct TypeDescOf<T, std::enable_if_t<std::is_class_v<T> && !detail::IsVector<T>::value &&
                                      !detail::IsMap<T>::value && !detail::IsRef<T>::value &&
                                      !detail::IsShared<T>::value>> {
    // No fields are recorded here: classInfo() finds them by type later, so a record may be
    // registered after a field that uses it.
    static TypeDesc Make() { return detail::Simple<T>(ValueKind::Class); }
};

// ---- registration ----

template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // Owner can be a base of C, since a pointer to an inherited member has the base's type. The
    // cast to C comes first because o is the address of a C.
    template <class M, class Owner>
    ClassBuilder& Field(const char* name, M Owner::*member) {
        info_.fields.push_back({name, DescOf<M>(), [member](void* o) -> void* {
                                    return &(static_cast<C*>(o)->*member);
                                }});
        return *this;
    }

    // The overload follows from the member function's signature: void, with no argument or one
    // int, float, bool or std::string. Others, such as one taking const std::string&, do not
    // compile.
    template <class Owner>
    ClassBuilder& Method(const char* name, void (Owner::*fn)()) {
        info_.methods.push_back({name, MethodArg::Kind::None,
                                 [fn](void* o, const MethodArg&) { (static_cast<C*>(o)->*fn)(); }});
        return *this;
    }
    template <class Owner>
    ClassBuilder& Method(const char* name, void (Owner::*fn)(int)) {
        info_.methods.push_back({name, MethodArg::Kind::Int,
                                 [fn](void* o, const MethodArg& a) { (static_cast<C*>(o)->*fn)(a.i); }});
        return *this;
    }
    template <class Owner>
    ClassBuilder& Method(const char* name, void (Owner::*fn)(float)) {
        info_.methods.push_back({name, MethodArg::Kind::Float,
                                 [fn](void* o, const MethodArg& a) { (static_cast<C*>(o)->*fn)(a.f); }});
        return *this;
    }
    template <class Owner>
    ClassBuilder& Method(const char* name, void (Owner::*fn)(bool)) {
        info_.methods.push_back({name, MethodArg::Kind::Bool,
                                 [fn](void* o, const MethodArg& a) { (static_cast<C*>(o)->*fn)(a.b); }});
        return *this;
    }
    template <class Owner>
    ClassBuilder& Method(const char* name, void (Owner::*fn)(std::string)) {
        info_.methods.push_back({name, MethodArg::Kind::String,
                                 [fn](void* o, const MethodArg& a) { (static_cast<C*>(o)->*fn)(a.s); }});
        return *this;
    }
    template <class Owner>
    ClassBuilder& Routine(const char* name, Coroutine (Owner::*fn)()) {
        info_.routines.push_back({name, [fn](void* o) { return (static_cast<C*>(o)->*fn)(); }});
        return *this;
    }

    // Lets a build function set members that have no call of their own here, such as readJson.
    ClassInfo& info() { return info_; }

private:
    ClassInfo& info_;
};

namespace detail {
// Casts by way of C because a void pointer has no type: with several bases, the Base part may not
// sit at the start of C.
template <class C, class Base>
void* ToBase(void* p) {
    return static_cast<Base*>(static_cast<C*>(p));
}
template <class C>
Component* CreateComponent() {
    return new C();
}
// A static_cast, so the component must really be a C. The ClassInfo from Reflection::Of fits, as
// it is found by dynamic type.
template <class C>
void* FromComponent(Component* c) {
    return static_cast<C*>(c);
}
// Marks a record without a base; RecordRegistrar leaves toBase null for it.
struct NoBase {};
}  // namespace detail

template <class C, class Base>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, void (*build)(ClassBuilder<C>&)) {
        ClassInfo info{name, typeid(C), typeid(Base)};
        info.toBase = &detail::ToBase<C, Base>;
        info.isComponent = true;
        // new C() would not compile for an abstract class. Such a class is registered without
        // create and can still serve as a base.
        if constexpr (!std::is_abstract_v<C>) info.create = &detail::CreateComponent<C>;
        info.fromComponent = &detail::FromComponent<C>;
        ClassInfo& registered = Reflection::Register(std::move(info));
        ClassBuilder<C> builder(registered);
        build(builder);
        // Has to follow build, which is what adds the fields.
        Reflection::CheckComponentFields(registered);
    }
};

template <class C, class Base = detail::NoBase>
struct RecordRegistrar {
    RecordRegistrar(const char* name, void (*build)(ClassBuilder<C>&)) {
        ClassInfo info{name, typeid(C), typeid(Base)};
        if constexpr (!std::is_same_v<Base, detail::NoBase>) info.toBase = &detail::ToBase<C, Base>;
        ClassInfo& registered = Reflection::Register(std::move(info));
        ClassBuilder<C> builder(registered);
        build(builder);
    }
};

struct EnumRegistrar {
    EnumRegistrar(std::type_index type, const char* name, std::vector<std::pair<std::string, int>> values) {
        Reflection::RegisterEnum(type, EnumInfo{name, std::move(values)});
    }
};

template <class E>
std::vector<std::pair<std::string, int>> EnumValues(std::initializer_list<std::pair<const char*, E>> list) {
    std::vector<std::pair<std::string, int>> out;
    for (auto& [n, v] : list) out.emplace_back(n, static_cast<int>(v));
    return out;
}

// Two steps are needed: ## joins its operands before they are expanded, so SK_CAT lets macros in
// them expand first.
#define SK_CAT2(a, b) a##b
// The result must be one identifier, so the macros below take a plain class name: Worm gives
// skRegistrar_Worm, while a name with :: in it would not compile.
#define SK_CAT(a, b) SK_CAT2(a, b)

// In a .cpp: SK_COMPONENT(Worm, Behaviour) { r.Field("speed", &Worm::speed); }
#define SK_COMPONENT(Class, Base)                                                               \
    static void SK_CAT(skReflect_, Class)(::sk::ClassBuilder<Class> & r);                      \
    static const ::sk::ComponentRegistrar<Class, Base> SK_CAT(skRegistrar_, Class){#Class,     \
                                                                        &SK_CAT(skReflect_, Class)}; \
    static void SK_CAT(skReflect_, Class)([[maybe_unused]] ::sk::ClassBuilder<Class> & r)

// A plain record for documents and JsonUtility: SK_RECORD(LevelData) { r.Field(...); }
#define SK_RECORD(Class)                                                                        \
    static void SK_CAT(skReflect_, Class)(::sk::ClassBuilder<Class> & r);                      \
    static const ::sk::RecordRegistrar<Class> SK_CAT(skRegistrar_, Class){#Class,              \
                                                                  &SK_CAT(skReflect_, Class)}; \
    static void SK_CAT(skReflect_, Class)([[maybe_unused]] ::sk::ClassBuilder<Class> & r)

// SK_ENUM(WormState, {{"Idle", WormState::Idle}, ...});
#define SK_ENUM(Type, ...)                                                                      \
    static const ::sk::EnumRegistrar SK_CAT(skEnum_, Type){typeid(Type), #Type,                \
                                                           ::sk::EnumValues<Type>(__VA_ARGS__)}

}  // namespace sk
