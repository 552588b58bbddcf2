/*
 * Holds what the renderer kinds share: reflected fields, material lookup, world bounds and the
 * list of enabled renderers. Drawing code can ask MaterialFor, which changes nothing, whereas
 * material() and GetMaterials() go through InstanceOf and replace shared entries with private
 * copies.
 */
#include "platform/render/RendererComponent.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/ComponentRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace sk {
SK_COMPONENT(RendererComponent, Behaviour) {
    r.Field("mesh", &RendererComponent::mesh);
    r.Field("materials", &RendererComponent::materials);
    r.Field("castShadows", &RendererComponent::castShadows);
    r.Field("receiveShadows", &RendererComponent::receiveShadows);
}
SK_COMPONENT(MeshRenderer, RendererComponent) {}
SK_COMPONENT(SkinnedMeshRenderer, RendererComponent) {}

std::shared_ptr<Material> RendererComponent::sharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.push_back(std::move(material));
    else materials.front() = std::move(material);
}

std::shared_ptr<Material> RendererComponent::InstanceOf(size_t slot) {
    if (materials.size() <= slot) materials.resize(slot + 1);
    if (instances_.size() < materials.size()) instances_.resize(materials.size());
    auto& current = materials[slot];
    // A slot is private only while it still holds the copy remembered for it. With shared A in
    // slot 0, the first call stores a copy in both lists and later calls return it; once
    // SetSharedMaterial puts B there, the two differ and B is copied in turn. A null slot starts
    // from the default material.
    if (!current || current != instances_[slot]) {
        auto copy = std::make_shared<Material>(current ? *current : *Material::defaultMaterial());
        copy->name += " (Instance)";
        instances_[slot] = copy;
        current = copy;
    }
    return current;
}

std::shared_ptr<Material> RendererComponent::material() { return InstanceOf(0); }

std::vector<std::shared_ptr<Material>> RendererComponent::GetMaterials() {
    std::vector<std::shared_ptr<Material>> out;
    // An empty list still counts as one slot, so the result has at least one material.
    for (size_t i = 0; i < std::max<size_t>(materials.size(), 1); ++i) out.push_back(InstanceOf(i));
    return out;
}

const std::shared_ptr<Material>& RendererComponent::MaterialFor(int index) const {
    if (!materials.empty()) {
        // The index is clamped to the last entry: sub-mesh 5 with two materials uses materials[1].
        // A null entry falls through to the mesh's own list, and then to the default.
        const auto& m = materials[std::min<size_t>(index, materials.size() - 1)];
        if (m) return m;
    }
    if (mesh && !mesh->materials.empty()) {
        const auto& m = mesh->materials[std::min<size_t>(index, mesh->materials.size() - 1)];
        if (m) return m;
    }
    return Material::defaultMaterial();
}

Bounds RendererComponent::bounds() const {
    if (!mesh) return Bounds(transform()->position(), Vector3::zero);
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

const std::vector<RendererComponent*>& RendererComponent::all() { return ComponentRegistry<RendererComponent>::all(); }

// Removes the pointer here as well as in OnDisable, so all() never keeps a destroyed renderer.
RendererComponent::~RendererComponent() { ComponentRegistry<RendererComponent>::Remove(this); }
void RendererComponent::OnEnable() { ComponentRegistry<RendererComponent>::Add(this); }
void RendererComponent::OnDisable() { ComponentRegistry<RendererComponent>::Remove(this); }

}  // namespace sk
