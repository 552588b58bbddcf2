#pragma once
#include "platform/render/gl/GlApi.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/render/gl/GlInstances.h"
#include "platform/render/gl/GlProgram.h"

namespace sk {
struct Bounds;
class Light;
class Mesh;
class RendererComponent;
}

namespace sk::gl {

struct GlView;

// Depth seen from the main directional light over a box in front of the camera, sampled with a
// small filter for soft edges. Of that box only the part the views can see inside the scene is
// drawn, into a corner of the map on the same texel grid: the same shadows, fewer texels to fill
// (a small room uses a small part). Drawn again only when what it would draw changed: the box, a
// caster's place, mesh or faces (a still room keeps its map). While some casters move, the still
// ones are kept in a map of their own, copied in before the moving ones are drawn over them.
// Casters of one mesh part are one instanced draw.
class GlShadowMap {
public:
    ~GlShadowMap();
    bool Init(const std::string& header, std::string& error);
    // Renders the casters for `views` (the first the anchor of the box and of levels of detail);
    // false when nothing was rendered (then surfaces are unshadowed).
    bool Render(const Light& light, const std::vector<GlView>& views, const std::vector<RendererComponent*>& renderers,
                int& drawCalls);
    // World to the light's clip space.
    const Matrix4x4& matrix() const { return matrix_; }
    // False when a mesh's bounds under `model` lie wholly outside the map, where every lookup
    // says lit: such a surface is drawn without the shadow's cost, the same picture.
    bool Reaches(const Bounds& meshBounds, const Matrix4x4& model) const;
    GLuint texture() const { return main_.texture; }
    int size() const { return size_; }

private:
    // One caster's part in the map: equal lists draw equal maps.
    struct Draw {
        const Mesh* mesh;
        uint32_t revision;
        int subMesh;
        bool doubleSided;
        uint32_t order;  // in the collection, for ties
        std::array<float, 16> model;
        bool moving;     // not one of the still casters; not part of what is drawn
        bool operator==(const Draw& o) const {
            return mesh == o.mesh && revision == o.revision && subMesh == o.subMesh && doubleSided == o.doubleSided &&
                   order == o.order && model == o.model;
        }
        bool SameBatch(const Draw& o) const { return mesh == o.mesh && subMesh == o.subMesh && doubleSided == o.doubleSided; }
    };
    struct Caster {
        RendererComponent* renderer;
        Matrix4x4 model;
        bool moving;
    };
    // How long a caster has kept its place, by renderer.
    struct Track {
        const RendererComponent* renderer;
        std::array<float, 16> model;
        int stillFrames;
    };
    // A depth texture and what it holds.
    struct Target {
        GLuint fbo = 0, texture = 0;
        std::vector<Draw> drawn;
        std::array<float, 16> matrix{};
        int width = 0, height = 0;  // the drawn part it holds; outside it, cleared
        bool holds = false;         // holds `drawn`
    };
    bool Allocate(int size);
    bool Make(Target& target);
    // Fits the drawn part of the box; false when the views see none of it.
    bool Fit(const std::vector<GlView>& views, const Bounds& scene, const Quaternion& toLight, Vector2 boxMin);
    void MarkMoving();
    bool Holds(const Target& target, const std::vector<Draw>& draws) const;
    // Clears `target` and draws `draws` into it.
    void Redraw(Target& target, std::vector<Draw>& draws, int& drawCalls);
    // Only scissors the drawn part: the caller clears or fills the target first.
    void DrawCasters(const std::vector<Draw>& draws, int& drawCalls);
    void Record(Target& target, std::vector<Draw>& draws);
    std::vector<Draw> draws_, stillDraws_, movingDraws_;  // this frame's
    std::vector<Caster> casters_;
    std::vector<Track> tracks_, nextTracks_;
    int width_ = 0, height_ = 0;  // the drawn part, texels from the map's corner
    Vector2 fitMin_;              // the drawn part's corner in the light's frame
    std::array<float, 16> box_{};
    Target main_, still_;         // still_: the still casters, made once something moves
    GlProgram program_;
    GLint uViewProj_ = -1;
    GlInstances instances_;
    int size_ = 0;
    float extent_ = 1;  // the box's side, m
    float texel_ = 1;   // m
    uint32_t generation_ = 0;
    Matrix4x4 matrix_;
};

}  // namespace sk::gl
