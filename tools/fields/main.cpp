// Lists every registered component and record with its designer fields, their types and the
// defaults a document gets when it leaves a field out: the designer's reference of what a scene
// or template can set.
//   fields [NAME]   all classes, or those whose name contains NAME
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Reflect.h"
#include "platform/io/ValueJson.h"

namespace {

void PrintClass(const sk::ClassInfo& info) {
    const sk::ClassInfo* base = info.base();
    std::printf("%s%s%s%s\n", info.name.c_str(), base ? " : " : "", base ? base->name.c_str() : "",
                info.isComponent ? "" : "  (record)");
    // A fresh component shows the defaults; records have no factory here, so only their types.
    std::unique_ptr<sk::Component> sample(info.isComponent && info.create ? info.create() : nullptr);
    void* self = sample ? info.fromComponent(sample.get()) : nullptr;
    for (const sk::FieldInfo& f : info.fields) {
        std::string value;
        if (self && f.type->kind == sk::ValueKind::Enum && f.type->enumInfo()) {
            const char* n = f.type->enumInfo()->NameOf(f.type->getInt(f.access(self)));
            value = std::string(" = ") + (n ? n : "?");
        } else if (self) {
            sk::Json j;
            sk::WriteValue(f.access(self), *f.type, j);
            value = " = " + j.dump();
        }
        std::printf("  %-24s %s%s\n", f.name.c_str(), f.type->typeName().c_str(), value.c_str());
    }
    for (const sk::MethodInfo& m : info.methods) std::printf("  %s()  callable by name\n", m.name.c_str());
    for (const sk::RoutineInfo& r : info.routines) std::printf("  %s()  routine, startable by name\n", r.name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    sk::Debug::SetEcho(false);
    std::string filter = argc > 1 ? argv[1] : "";
    int shown = 0;
    for (const sk::ClassInfo* info : sk::Reflection::All()) {
        if (info->readJson) continue;  // value types (curves) read themselves
        if (!filter.empty() && info->name.find(filter) == std::string::npos) continue;
        PrintClass(*info);
        ++shown;
    }
    if (shown == 0) {
        std::fprintf(stderr, "fields: no registered class matches \"%s\"\n", filter.c_str());
        return 1;
    }
    return 0;
}
