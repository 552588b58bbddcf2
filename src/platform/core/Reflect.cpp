/*
 * Stores what is known about classes and enums and answers lookups by type or name. One registry
 * owns the entries, and its two class maps hold plain pointers to them. A class finds its base
 * through the registry at the moment of asking; searches and field visits follow that chain and
 * shift the object pointer at each step. A type that was not registered gives null, which also
 * ends a chain.
 */
#include "platform/core/Reflect.h"

#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace sk {
namespace {

struct Registry {
    // Each entry has its own allocation, so pointers and references to a ClassInfo stay good while
    // the vector grows.
    std::vector<std::unique_ptr<ClassInfo>> classes;
    std::unordered_map<std::type_index, ClassInfo*> byType;
    std::unordered_map<std::string, ClassInfo*> byName;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
};

Registry& R() {
    // Created on first use, because registrars in other source files run during static
    // initialisation, in an order that is not fixed between files.
    static Registry r;
    return r;
}

// A named entry of one of a class's lists, searched up through its bases; self follows to the
// base the entry was found in.
template <class Info>
const Info* FindNamed(const ClassInfo* start, std::vector<Info> ClassInfo::*list, std::string_view n, void*& self) {
    // The starting class is searched first, so its entry hides one of the same name in a base.
    for (const ClassInfo* c = start; c; c = c->base()) {
        for (auto& entry : c->*list)
            if (entry.name == n) return &entry;
        if (!c->toBase || !c->base()) break;
        // After a miss self may be left pointing at a base, so use it only after a hit.
        self = c->toBase(self);
    }
    return nullptr;
}

}  // namespace

const char* EnumInfo::NameOf(int v) const {
    // When two names share a number, the first listed wins. The returned text belongs to the
    // EnumInfo.
    for (auto& [n, value] : values)
        if (value == v) return n.c_str();
    return nullptr;
}

bool EnumInfo::ValueOf(std::string_view n, int& out) const {
    for (auto& [name, value] : values)
        if (name == n) {
            out = value;
            return true;
        }
    // out keeps its old value when the name is unknown.
    return false;
}

const EnumInfo* TypeDesc::enumInfo() const { return Reflection::FindEnum(type); }
const ClassInfo* TypeDesc::classInfo() const { return Reflection::Find(type); }

std::string TypeDesc::typeName() const {
    switch (kind) {
        case ValueKind::Bool: return "bool";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::String: return "string";
        case ValueKind::Vector2: return "Vector2";
        case ValueKind::Vector3: return "Vector3";
        case ValueKind::Vector4: return "Vector4";
        case ValueKind::Quaternion: return "Quaternion";
        case ValueKind::Color: return "Color";
        case ValueKind::Enum: return enumInfo() ? enumInfo()->name : "enum";
        // Nested types are spelled from the outside in: a vector of vectors of int gives "list of
        // list of int".
        case ValueKind::List: return "list of " + element->typeName();
        case ValueKind::Map: return "map of " + element->typeName();
        case ValueKind::Class: return classInfo() ? classInfo()->name : "record";
        case ValueKind::ObjectRef: return targetIsGameObject ? "GameObject reference" : "component reference";
        case ValueKind::Asset: return "asset";
    }
    return "value";
}

const ClassInfo* ClassInfo::base() const { return Reflection::Find(baseType); }

bool ClassInfo::IsA(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base())
        if (c == other) return true;
    return false;
}

const FieldInfo* ClassInfo::FindField(std::string_view n, void*& self) const {
    return FindNamed(this, &ClassInfo::fields, n, self);
}

const MethodInfo* ClassInfo::FindMethod(std::string_view n, void*& self) const {
    return FindNamed(this, &ClassInfo::methods, n, self);
}

const RoutineInfo* ClassInfo::FindRoutine(std::string_view n, void*& self) const {
    return FindNamed(this, &ClassInfo::routines, n, self);
}

void ClassInfo::ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& fn) const {
    const ClassInfo* b = base();
    // self is moved to the base part, because access functions registered by the base expect that
    // address.
    if (b && toBase) b->ForEachField(toBase(self), fn);
    for (auto& f : fields) fn(f, self);
}

ClassInfo& Reflection::Register(ClassInfo info) {
    auto& r = R();
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    ClassInfo* p = owned.get();
    r.classes.push_back(std::move(owned));
    // A second registration of a type or name takes over the lookup, while the earlier entry stays
    // in classes and in All.
    r.byType.insert_or_assign(p->type, p);
    r.byName.insert_or_assign(p->name, p);
    return *p;
}

void Reflection::CheckComponentFields(const ClassInfo& info) {
    // Looks at the fields this class registered itself, not at those of its bases. It logs and
    // leaves the field registered.
    for (auto& f : info.fields)
        if (f.name == "type")
            Debug::LogError(info.name + ": a field cannot be called \"type\": documents name the component with it");
}

const ClassInfo* Reflection::Find(std::type_index type) {
    auto& r = R();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const ClassInfo* Reflection::FindByName(std::string_view name) {
    auto& r = R();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const ClassInfo* Reflection::Of(const Component* component) {
    // typeid gives the dynamic type: a derived class without its own registration is not found,
    // even if its base is registered.
    return component ? Find(typeid(*component)) : nullptr;
}

void Reflection::RegisterEnum(std::type_index type, EnumInfo info) {
    // Registering a type again deletes its earlier EnumInfo, so a pointer FindEnum returned for it
    // no longer holds.
    R().enums.insert_or_assign(type, std::make_unique<EnumInfo>(std::move(info)));
}

const EnumInfo* Reflection::FindEnum(std::type_index type) {
    auto& r = R();
    auto it = r.enums.find(type);
    return it == r.enums.end() ? nullptr : it->second.get();
}

std::vector<const ClassInfo*> Reflection::All() {
    std::vector<const ClassInfo*> out;
    for (auto& c : R().classes) out.push_back(c.get());
    return out;
}

}  // namespace sk
