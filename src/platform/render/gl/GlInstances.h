#pragma once
#include "platform/render/gl/GlApi.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"

namespace sk {
class Material;
}

namespace sk::gl {

// Per-instance data for instanced draws, filled on the CPU and uploaded once a pass: the model
// and normal matrices (attributes 5-8 and 9-11) and the look of the instance's material (12
// colour, 13 emission and smoothness, 14 rim), so that parts of one mesh in different colours
// are still one draw: on software GL a draw's fixed cost is most of what a small part costs.
class GlInstances {
public:
    GlInstances() = default;
    GlInstances(const GlInstances&) = delete;
    GlInstances& operator=(const GlInstances&) = delete;
    ~GlInstances();

    void Clear() { data_.clear(); }
    // `look` null: no look (depth and outline passes do not read it).
    void Add(const Matrix4x4& model, const Material* look = nullptr);
    size_t size() const { return data_.size() / kFloats; }
    void Upload();
    // Points the instance attributes of the bound vertex array at instance `first` on.
    void Attach(size_t first) const;
    // Draws `count` instances of index range [indexStart, indexStart + indexCount) from `first`.
    void Draw(uint32_t indexStart, uint32_t indexCount, size_t first, size_t count) const;

private:
    static constexpr size_t kFloats = 36;  // model 16, normal matrix 9, colour 4, emission 3, smoothness 1, rim 3
    std::vector<float> data_;
    GLuint buffer_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace sk::gl
