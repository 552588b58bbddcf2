#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Bounds.h"

namespace sk {

class Material;
class Mesh;

// What MeshRenderer and SkinnedMeshRenderer share: a mesh drawn with one material per sub-mesh.
// `materials` are shared assets; material() gives this renderer its own copy the first time it
// is asked for, so changing it changes nothing else. Drawn while enabled on an active object.
class RendererComponent : public Behaviour {
public:
    std::shared_ptr<Mesh> mesh;                          // "mesh": "primitive:box" or "Models/chair"
    std::vector<std::shared_ptr<Material>> materials;    // sub-mesh i uses materials[i] (the last when fewer)
    bool castShadows = true;   // room shells (walls, ceiling) turn it off to let the sun in
    bool receiveShadows = true;

    // materials[0], or null.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own instance of materials[0], made (a copy) on first access and kept
    // until materials[0] is replaced by something else.
    std::shared_ptr<Material> material();
    // Puts `material` in slot 0 as a shared material (a later material() copies it).
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own instances of every slot.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    // The material that draws sub-mesh `index`: the renderer's, else the model file's, else
    // the default white one.
    const std::shared_ptr<Material>& MaterialFor(int index) const;
    // The mesh's box in world space (empty at the object's position without a mesh).
    Bounds bounds() const;

    // Renderers that are enabled on active objects of live scenes, in the order they were enabled.
    static const std::vector<RendererComponent*>& all();

    ~RendererComponent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> InstanceOf(size_t slot);
    std::vector<std::shared_ptr<Material>> instances_;  // own copies, by slot (not copied with the object)
};

}  // namespace sk
