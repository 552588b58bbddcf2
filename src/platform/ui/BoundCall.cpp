/*
 * Calls a method chosen by name on a target object, with arguments stored as data. Invoke resolves
 * the target, then the component type, then the method through reflection, and logs an error and
 * returns false at the first step that fails.
 */
#include "platform/ui/BoundCall.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Text.h"

namespace sk {

SK_RECORD(BoundCall) {
    r.Field("target", &BoundCall::target);
    r.Field("component", &BoundCall::component);
    r.Field("method", &BoundCall::method);
    r.Field("intArg", &BoundCall::intArg);
    r.Field("floatArg", &BoundCall::floatArg);
    r.Field("stringArg", &BoundCall::stringArg);
    r.Field("boolArg", &BoundCall::boolArg);
}

bool BoundCall::Invoke() const {
    GameObject* g = target.get();
    if (!g) {
        Debug::LogError(Concat("bound call \"", method, "\": its target object is missing"));
        return false;
    }
    // GameObject is not one of its own components, so the search below would not find it;
    // SetActive is handled by hand.
    if (component == "GameObject") {
        if (method == "SetActive") {
            g->SetActive(boolArg);
            return true;
        }
        Debug::LogError(Concat("bound call on \"", g->name(), "\": GameObject has no method \"", method, "\""));
        return false;
    }
    // An empty component name leaves this null, and components of any reflected type may then
    // match.
    const ClassInfo* wanted = component.empty() ? nullptr : Reflection::FindByName(component);
    if (!component.empty() && !wanted) {
        Debug::LogError(Concat("bound call \"", method, "\" on \"", g->name(), "\": unknown component type \"",
                               component, "\""));
        return false;
    }
    for (auto& c : g->components()) {
        const ClassInfo* info = Reflection::Of(c.get());
        // IsA also accepts types derived from the wanted one.
        if (!info || (wanted && !info->IsA(wanted))) continue;
        void* self = info->fromComponent(c.get());
        const MethodInfo* m = info->FindMethod(method, self);
        // A component without the method is passed over, so the first one that has it gets the
        // call, and only that one.
        if (!m) continue;
        MethodArg arg;
        // All four stored values are copied; the kind tells which of them the method takes.
        arg.kind = m->arg;
        arg.i = intArg;
        arg.f = floatArg;
        arg.s = stringArg;
        arg.b = boolArg;
        m->call(self, arg);
        return true;
    }
    Debug::LogError(Concat("bound call: no method \"", method, "\" on ",
                           component.empty() ? std::string("any component") : component, " of \"", g->name(), "\""));
    return false;
}

void BoundCall::InvokeAll(const std::vector<BoundCall>& calls) {
    // A call may change the list (a panel rebinding its buttons): run a copy.
    auto current = calls;
    // Results are ignored, so a call that fails does not stop those after it.
    for (const BoundCall& c : current) c.Invoke();
}

}  // namespace sk
