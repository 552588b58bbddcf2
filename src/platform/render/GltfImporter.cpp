/*
 * Turns a parsed glTF file into one Mesh by flattening its node tree into shared vertex and index
 * arrays. Load parses the file with tinygltf, whose file reads and picture decoding go through the
 * two hooks below, then fills a Gather node by node, and MakeMesh moves those arrays into the
 * Mesh. Primitive does the geometry work: it reads the accessors, applies the node transform,
 * mirrors x and appends one sub-mesh. When a single node was asked for, AddLods runs the same path
 * again for its coarser siblings, and must come after MakeMesh because it adds to the finished
 * mesh. A static initialiser at the end registers Load with Resources for both file extensions.
 */
#include "platform/render/GltfImporter.h"

#include <stb_image.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/io/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

// Reads only files under the asset root: a model must not pull in files from elsewhere.
bool ReadConfined(std::vector<unsigned char>* out, std::string* err, const std::string& file, void*) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(Resources::root(), ec);
    fs::path target = fs::weakly_canonical(file, ec);
    // Both paths are made canonical first, so ".." steps and symbolic links are resolved before
    // they are compared. With root /game/assets, /game/assets/m/a.bin gives "m/a.bin" and is read,
    // while /game/saves/a.bin gives "../saves/a.bin" and is refused. An empty result means the two
    // paths have no relative form, such as different drives.
    auto rel = target.lexically_relative(root);
    if (ec || rel.empty() || *rel.begin() == "..") {
        if (err) *err += Concat("refused \"", file, "\": outside the asset root\n");
        return false;
    }
    auto bytes = Resources::ReadFile(target.string());
    if (!bytes) {
        if (err) *err += Concat("cannot read \"", file, "\"\n");
        return false;
    }
    if (bytes->empty()) {
        if (err) *err += Concat("\"", file, "\" is empty\n");
        return false;
    }
    out->assign(bytes->begin(), bytes->end());
    return true;
}

// Embedded pictures get the same size check as picture files before they are decoded.
bool LoadCheckedImage(tinygltf::Image* image, int index, std::string* err, std::string* warn, int reqWidth,
                      int reqHeight, const unsigned char* bytes, int size, void* user) {
    int w = 0, h = 0, channels = 0;
    // stbi_info reads just the picture's header, so the size is judged before memory for the
    // pixels is allocated. If the header cannot be read, the bytes still go on to tinygltf's own
    // loader below.
    if (stbi_info_from_memory(bytes, size, &w, &h, &channels) && !Texture2D::DecodableSize(w, h)) {
        if (err) *err += Concat("image ", index, " claims ", w, "x", h, " pixels, more than we decode\n");
        return false;
    }
    return tinygltf::LoadImageData(image, index, err, warn, reqWidth, reqHeight, bytes, size, user);
}

// Any accessor element as floats (normalised integers scaled to [0, 1] / [-1, 1]).
bool ReadFloats(const tinygltf::Model& m, int accessorIndex, int want, std::vector<float>& out) {
    // Indices in a glTF file are plain numbers and -1 stands for "absent", so the accessor, view
    // and buffer are each checked before use. The caller gets false and decides whether the
    // attribute was essential.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(m.accessors.size())) return false;
    const auto& a = m.accessors[accessorIndex];
    int comps = tinygltf::GetNumComponentsInType(a.type);
    if (comps != want || a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size())) return false;
    const auto& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return false;
    const auto& buf = m.buffers[view.buffer].data;
    int csize = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (csize <= 0) return false;
    // A stride of 0 means tightly packed elements; otherwise attributes are interleaved and the
    // stride spans a whole vertex.
    size_t stride = view.byteStride ? view.byteStride : static_cast<size_t>(csize) * comps;
    size_t base = view.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three float vec3 with stride
    // 16 need 2 * 16 + 12 = 44 bytes past the base, not 48. A count of 0 skips the test because
    // count - 1 would wrap around.
    if (a.count > 0 && base + stride * (a.count - 1) + static_cast<size_t>(csize) * comps > buf.size()) return false;
    out.resize(a.count * comps);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = buf.data() + base + stride * i;
        for (int c = 0; c < comps; ++c) {
            const unsigned char* q = p + c * csize;
            float v = 0;
            switch (a.componentType) {
                // Multi-byte values are copied out with memcpy because the file's offsets need not
                // suit the type's alignment.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, q, 4); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = *q / 255.0f; break;
                // Signed types have one more negative step than positive: -128 / 127 is about
                // -1.008, so the result is clamped to -1. The 16-bit case below does the same for
                // -32768.
                case TINYGLTF_COMPONENT_TYPE_BYTE: v = std::max(-1.0f, *reinterpret_cast<const int8_t*>(q) / 127.0f); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, q, 2);
                    v = s / 65535.0f;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t s;
                    std::memcpy(&s, q, 2);
                    v = std::max(-1.0f, s / 32767.0f);
                    break;
                }
                default: return false;
            }
            out[i * comps + c] = v;
        }
    }
    return true;
}

// Widens 8, 16 or 32-bit indices to 32 bits, with the same stride and range rules as ReadFloats.
// The values themselves are not compared with a vertex count here; Primitive does that for each
// triangle.
bool ReadIndices(const tinygltf::Model& m, int accessorIndex, std::vector<uint32_t>& out) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(m.accessors.size())) return false;
    const auto& a = m.accessors[accessorIndex];
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size())) return false;
    const auto& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) return false;
    const auto& buf = m.buffers[view.buffer].data;
    int csize = tinygltf::GetComponentSizeInBytes(a.componentType);
    if (csize != 1 && csize != 2 && csize != 4) return false;
    size_t stride = view.byteStride ? view.byteStride : csize;
    size_t base = view.byteOffset + a.byteOffset;
    if (a.count > 0 && base + stride * (a.count - 1) + csize > buf.size()) return false;
    out.resize(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = buf.data() + base + stride * i;
        uint32_t v = 0;
        if (csize == 1) v = *p;
        else if (csize == 2) {
            uint16_t s;
            std::memcpy(&s, p, 2);
            v = s;
        } else std::memcpy(&v, p, 4);
        out[i] = v;
    }
    return true;
}

// Expands a decoded picture to RGBA and returns null when the texture is absent or its pixels are
// not 8-bit or fall short of the stated size; the material then simply has no texture. Nothing is
// cached here, so two materials naming the same texture get a Texture2D each.
std::shared_ptr<Texture2D> MakeTexture(const tinygltf::Model& m, int textureIndex) {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(m.textures.size())) return nullptr;
    int src = m.textures[textureIndex].source;
    if (src < 0 || src >= static_cast<int>(m.images.size())) return nullptr;
    const auto& img = m.images[src];
    if (img.bits != 8 || img.component < 1 || img.component > 4 || img.width <= 0 || img.height <= 0 ||
        img.image.size() < static_cast<size_t>(img.width) * img.height * img.component)
        return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(img.width) * img.height * 4);
    for (size_t i = 0; i < static_cast<size_t>(img.width) * img.height; ++i) {
        const unsigned char* p = img.image.data() + i * img.component;
        // One or two channels mean grey, or grey with alpha: a two-channel pixel (200, 128)
        // becomes (200, 200, 200, 128). One and three channels carry no alpha and become opaque.
        uint8_t r = p[0], g = img.component >= 3 ? p[1] : p[0], b = img.component >= 3 ? p[2] : p[0];
        uint8_t a = img.component == 4 ? p[3] : (img.component == 2 ? p[1] : 255);
        rgba[i * 4] = r;
        rgba[i * 4 + 1] = g;
        rgba[i * 4 + 2] = b;
        rgba[i * 4 + 3] = a;
    }
    auto tex = std::make_shared<Texture2D>(img.width, img.height);
    tex->SetPixels(rgba.data());
    if (textureIndex < static_cast<int>(m.textures.size())) {
        int sampler = m.textures[textureIndex].sampler;
        // The single wrap mode is taken from the horizontal setting alone, and mirrored repeat
        // also becomes plain Repeat.
        if (sampler >= 0 && sampler < static_cast<int>(m.samplers.size()) &&
            m.samplers[sampler].wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
            tex->wrapMode = TextureWrapMode::Repeat;
    }
    return tex;
}

// Never returns null: an index outside the file's list, such as the -1 of a primitive without a
// material, gives a default Material. Factors that do not have the expected number of values leave
// the Material's own defaults in place.
std::shared_ptr<Material> MakeMaterial(const tinygltf::Model& m, int index) {
    auto mat = std::make_shared<Material>();
    if (index < 0 || index >= static_cast<int>(m.materials.size())) return mat;
    const auto& src = m.materials[index];
    mat->name = src.name;
    const auto& pbr = src.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4)
        mat->color = Color(static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                           static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3]));
    mat->mainTexture = MakeTexture(m, pbr.baseColorTexture.index);
    if (src.emissiveFactor.size() == 3)
        mat->emission = Color(static_cast<float>(src.emissiveFactor[0]), static_cast<float>(src.emissiveFactor[1]),
                              static_cast<float>(src.emissiveFactor[2]), 1);
    // Only BLEND counts as transparent; a MASK material is drawn as an opaque one.
    mat->transparent = src.alphaMode == "BLEND";
    mat->doubleSided = src.doubleSided;
    // Roughness runs opposite to smoothness and the result is capped at 0.6: roughness 1 gives 0,
    // 0.5 gives 0.3 and 0 gives 0.6.
    mat->smoothness = static_cast<float>(1.0 - pbr.roughnessFactor) * 0.6f;
    return mat;
}

// Gives the node's transform relative to its parent. A full matrix wins over separate parts, and
// parts that are absent count as identity.
glm::mat4 NodeMatrix(const tinygltf::Node& n) {
    if (n.matrix.size() == 16) {
        glm::mat4 mm;
        // glTF and glm both store matrices column by column, so the 16 values are copied in order
        // without a transpose.
        for (int i = 0; i < 16; ++i) glm::value_ptr(mm)[i] = static_cast<float>(n.matrix[i]);
        return mm;
    }
    glm::mat4 t(1.0f), r(1.0f), s(1.0f);
    if (n.translation.size() == 3)
        t = glm::translate(glm::mat4(1.0f), glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
    // glTF stores a quaternion as x, y, z, w but glm's constructor takes w first, hence index 3
    // leads.
    if (n.rotation.size() == 4)
        r = glm::mat4_cast(glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                     static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
    if (n.scale.size() == 3) s = glm::scale(glm::mat4(1.0f), glm::vec3(n.scale[0], n.scale[1], n.scale[2]));
    // Scale applies first, then rotation, then translation, as glTF prescribes; another order
    // would skew or displace scaled nodes.
    return t * r * s;
}

// Accumulates geometry over many primitives. After each Primitive call v, n and uv have equal
// length, colors matches them once anyColors is set, and subs, mats and matIndex run in parallel.
// The model and file are held by reference, so both must outlive the Gather.
struct Gather {
    const tinygltf::Model& model;
    const std::string& file;
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    bool anyColors = false;
    std::vector<uint32_t> idx;
    std::vector<SubMesh> subs;
    std::vector<std::shared_ptr<Material>> mats;
    std::vector<int> matIndex;  // the file's material of each sub-mesh
    std::vector<std::shared_ptr<Material>> materialCache;
    int skipped = 0;

    const std::shared_ptr<Material>& MaterialAt(int index) {
        // Primitives without a material share one extra slot just past the file's own: with 3
        // materials, -1 maps to slot 3. The returned reference points into materialCache and may
        // dangle after a later call that grows it, so callers copy the pointer at once.
        size_t slot = index < 0 ? model.materials.size() : static_cast<size_t>(index);
        if (materialCache.size() <= slot) materialCache.resize(slot + 1);
        if (!materialCache[slot]) materialCache[slot] = MakeMaterial(model, index);
        return materialCache[slot];
    }

    // Appends one triangle primitive, baked by `world`, as a sub-mesh. Unreadable positions or
    // indices skip the whole primitive, while unreadable normals, texture coordinates or colours
    // are treated as absent. The returns for skipped primitives come before v, idx or subs are
    // touched, so a skipped one leaves no partial geometry.
    void Primitive(const tinygltf::Primitive& p, const glm::mat4& world) {
        // A mode of -1 is tinygltf's unset value, and glTF's default mode is triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) {
            ++skipped;
            return;
        }
        auto pos = p.attributes.find("POSITION");
        std::vector<float> P, N, T;
        if (pos == p.attributes.end() || !ReadFloats(model, pos->second, 3, P)) {
            ++skipped;
            return;
        }
        size_t count = P.size() / 3;
        auto nit = p.attributes.find("NORMAL");
        bool hasN = nit != p.attributes.end() && ReadFloats(model, nit->second, 3, N) && N.size() == P.size();
        auto tit = p.attributes.find("TEXCOORD_0");
        bool hasT = tit != p.attributes.end() && ReadFloats(model, tit->second, 2, T) && T.size() == count * 2;
        // Vertex colours (baked light) come as rgb or rgba; alpha is left to the material.
        std::vector<float> C;
        auto cit = p.attributes.find("COLOR_0");
        int cw = 0;
        if (cit != p.attributes.end()) {
            if (ReadFloats(model, cit->second, 3, C) && C.size() == count * 3) cw = 3;
            else if (ReadFloats(model, cit->second, 4, C) && C.size() == count * 4) cw = 4;
        }
        // The first coloured primitive fills in white for the vertices already gathered, keeping
        // colors in step with v. If 100 uncoloured vertices came before, 100 whites go in first;
        // later uncoloured primitives add their own white below.
        if (cw && !anyColors) {
            colors.assign(v.size(), Color::white);
            anyColors = true;
        }
        std::vector<uint32_t> I;
        if (p.indices >= 0) {
            if (!ReadIndices(model, p.indices, I)) {
                ++skipped;
                return;
            }
        } else {
            // Without indices the vertices are taken in order, each three making a triangle.
            for (uint32_t i = 0; i < count; ++i) I.push_back(i);
        }
        // Normals need the inverse transpose: under uneven scale the plain matrix would tilt them
        // away from perpendicular to the surface.
        glm::mat3 normalM = glm::transpose(glm::inverse(glm::mat3(world)));
        bool mirrored = glm::determinant(glm::mat3(world)) < 0;
        // The file's indices count from 0 within a primitive, so they are shifted by the number of
        // vertices already gathered.
        uint32_t first = static_cast<uint32_t>(v.size());
        for (size_t i = 0; i < count; ++i) {
            glm::vec4 wp = world * glm::vec4(P[i * 3], P[i * 3 + 1], P[i * 3 + 2], 1.0f);
            v.emplace_back(-wp.x, wp.y, wp.z);  // right-handed to left-handed
            if (hasN) {
                glm::vec3 wn = glm::normalize(normalM * glm::vec3(N[i * 3], N[i * 3 + 1], N[i * 3 + 2]));
                n.emplace_back(-wn.x, wn.y, wn.z);
            }
            uv.emplace_back(hasT ? T[i * 2] : 0.0f, hasT ? T[i * 2 + 1] : 0.0f);
            if (anyColors) colors.push_back(cw ? Color(C[i * cw], C[i * cw + 1], C[i * cw + 2], 1) : Color::white);
        }
        if (!hasN) n.resize(v.size());  // filled below from the faces
        SubMesh sub{static_cast<uint32_t>(idx.size()), 0};
        // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
        // A triangle naming a vertex beyond this primitive is dropped, which must be tested before
        // `first` is added, or it could reach another primitive's vertices.
        for (size_t i = 0; i + 2 < I.size(); i += 3) {
            if (I[i] >= count || I[i + 1] >= count || I[i + 2] >= count) continue;
            // Mirroring x into the left-handed space keeps counter-clockwise faces in front (both
            // the space and the cross product turn over); a node that mirrors itself reverses them.
            uint32_t a = first + I[i], b = first + I[i + 1], c = first + I[i + 2];
            if (mirrored) idx.insert(idx.end(), {a, c, b});
            else idx.insert(idx.end(), {a, b, c});
            if (!hasN) {
                // The edges are read back from idx, so a swapped winding is already accounted for.
                // File corners (0,0,0), (1,0,0), (0,1,0) face +z; mirrored, the cross product of
                // (0,1,0) and (-1,0,0) is still (0,0,1). Its length is twice the triangle's area,
                // so large faces weigh more in a shared vertex's normal.
                Vector3 face = Vector3::Cross(v[idx[idx.size() - 1]] - v[idx[idx.size() - 3]],
                                              v[idx[idx.size() - 2]] - v[idx[idx.size() - 3]]);
                for (int k = 1; k <= 3; ++k) n[idx[idx.size() - k]] += face;
            }
        }
        if (!hasN)
            for (size_t i = first; i < n.size(); ++i) n[i] = n[i].normalized();
        // Counted from what was written rather than from the accessor, since triangles may have
        // been dropped.
        sub.indexCount = static_cast<uint32_t>(idx.size()) - sub.indexStart;
        subs.push_back(sub);
        mats.push_back(MaterialAt(p.material));
        matIndex.push_back(p.material);
    }

    // A selected node is drawn in its own frame: its transform is left to the document placing it.
    void Node(int index, const glm::mat4& parent, int depth, bool ownFrame = false) {
        // The depth limit ends the recursion if a malformed file makes a node its own descendant.
        // The starting node has depth 0, so levels 0 to 64 are read.
        if (index < 0 || index >= static_cast<int>(model.nodes.size()) || depth > 64) return;
        const auto& node = model.nodes[index];
        glm::mat4 world = ownFrame ? parent : parent * NodeMatrix(node);
        if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size()))
            for (const auto& p : model.meshes[node.mesh].primitives) Primitive(p, world);
        // ownFrame is not passed on, so children keep their transforms relative to the selected
        // node. A mesh used by several nodes is appended once for each use.
        for (int child : node.children) Node(child, world, depth + 1);
    }
};

// Returns the first node with exactly this name, or -1 when there is none.
int NodeNamed(const tinygltf::Model& model, const std::string& name) {
    auto it = std::find_if(model.nodes.begin(), model.nodes.end(),
                           [&](const tinygltf::Node& n) { return n.name == name; });
    return it == model.nodes.end() ? -1 : static_cast<int>(it - model.nodes.begin());
}

// Moves the geometry out of `g`, which cannot build a second mesh afterwards. matIndex and file
// are left intact, and AddLods relies on that. Returns null, with an error logged, when nothing
// was gathered.
std::shared_ptr<Mesh> MakeMesh(Gather& g, const std::string& label, const std::string& name) {
    if (g.skipped) Debug::LogWarning(Concat("Mesh \"", label, "\": ", Str(g.skipped), " primitives are not triangle lists or are unreadable and are left out"));
    if (g.v.empty()) {
        Debug::LogError(Concat("Mesh: glTF \"", label, "\" holds no triangles"));
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->Set(std::move(g.v), std::move(g.n), std::move(g.uv), std::move(g.idx), std::move(g.subs));
    if (g.anyColors) mesh->SetColors(std::move(g.colors));
    mesh->materials = std::move(g.mats);
    return mesh;
}

// A level of detail is drawn with the full part's materials, sub-mesh by sub-mesh: its triangles
// are regrouped under the part's sub-mesh of the same material (a sub-mesh it drops stays empty).
bool RegroupAs(Gather& lod, const std::vector<int>& partMaterials) {
    std::vector<uint32_t> idx;
    std::vector<SubMesh> subs;
    std::vector<bool> used(lod.subs.size(), false);
    // Part materials {2, 5} with a level holding {5, 2} yield the level's second sub-mesh first,
    // then its first. If the part lists a material twice, the first entry takes all matching
    // triangles and the second stays empty.
    for (int material : partMaterials) {
        SubMesh sub{static_cast<uint32_t>(idx.size()), 0};
        for (size_t j = 0; j < lod.subs.size(); ++j) {
            if (used[j] || lod.matIndex[j] != material) continue;
            used[j] = true;
            auto first = lod.idx.begin() + lod.subs[j].indexStart;
            idx.insert(idx.end(), first, first + lod.subs[j].indexCount);
        }
        sub.indexCount = static_cast<uint32_t>(idx.size()) - sub.indexStart;
        subs.push_back(sub);
    }
    // A sub-mesh left over has a material the part lacks, so no slot could draw it. The level is
    // still unchanged at this point, as its arrays are replaced only after this test.
    if (std::find(used.begin(), used.end(), false) != used.end()) return false;
    lod.idx = std::move(idx);
    lod.subs = std::move(subs);
    return true;
}

// A part's coarser cuts ship beside it as <part>_LOD1 and <part>_LOD2, for a creature that is
// small on screen; they take over where the round primitives' do.
void AddLods(Mesh& mesh, const Gather& part, const tinygltf::Model& model, const std::string& label,
             const std::string& node) {
    for (size_t level = 0; level < std::size(kLodScreenHeights); ++level) {
        std::string name = Concat(node, "_LOD", Str(static_cast<int>(level + 1)));
        int at = NodeNamed(model, name);
        // Levels must be consecutive: without _LOD1, a _LOD2 node is never looked for. The array
        // index is one below the name's number, so kLodScreenHeights[0] belongs to _LOD1.
        if (at < 0) return;
        Gather g{model, part.file};
        // The level is read in its own frame like the part, so its node transform in the file has
        // no effect.
        g.Node(at, glm::mat4(1.0f), 0, true);
        if (!g.v.empty() && !RegroupAs(g, part.matIndex)) {
            Debug::LogError(Concat("Mesh \"", label, "\": level of detail \"", name,
                                   "\" uses a material the part does not and is left out"));
            return;
        }
        auto lod = MakeMesh(g, Concat(part.file, "#", name), name);
        if (!lod) return;
        // The materials the level gathered are replaced by the part's list, whose order RegroupAs
        // has just matched; skipping either step would pair triangles with the wrong material.
        lod->materials = mesh.materials;
        mesh.lods.push_back({std::move(lod), kLodScreenHeights[level]});
    }
}

}  // namespace

std::shared_ptr<Mesh> GltfImporter::Load(const std::string& file, const std::string& node) {
    tinygltf::TinyGLTF loader;
    // Just the reading hook is replaced; the other callbacks are tinygltf's own. The model file
    // itself also goes through ReadConfined, so it too must lie under the asset root.
    tinygltf::FsCallbacks callbacks{&tinygltf::FileExists, &tinygltf::ExpandFilePath, &ReadConfined,
                                    &tinygltf::WriteWholeFile, nullptr};
    loader.SetFsCallbacks(callbacks);
    loader.SetImageLoader(&LoadCheckedImage, nullptr);
    tinygltf::Model model;
    std::string err, warn;
    bool ok = false;
    try {
        ok = EndsWith(file, ".glb") ? loader.LoadBinaryFromFile(&model, &err, &warn, file)
                                    : loader.LoadASCIIFromFile(&model, &err, &warn, file);
    } catch (const std::exception& e) {
        // The reader throws on some malformed files (an empty chunk); such a file is just unreadable.
        err += e.what();
    }
    if (!ok) {
        // Messages from the hooks end in line breaks; these become spaces so that the failure is
        // logged as one line.
        for (char& c : err)
            if (c == '\n') c = ' ';
        Debug::LogError(Concat("Mesh: cannot load glTF \"", file, "\": ", err));
        return nullptr;
    }
    Gather g{model, file};
    if (!node.empty()) {
        int at = NodeNamed(model, node);
        if (at < 0) {
            Debug::LogError(Concat("Mesh: glTF \"", file, "\" has no node \"", node, "\""));
            return nullptr;
        }
        g.Node(at, glm::mat4(1.0f), 0, true);
    } else {
        // A missing or out-of-range default scene falls back to the first one.
        int scene = model.defaultScene >= 0 && model.defaultScene < static_cast<int>(model.scenes.size())
                        ? model.defaultScene
                        : 0;
        if (!model.scenes.empty()) {
            for (int root : model.scenes[scene].nodes) g.Node(root, glm::mat4(1.0f), 0);
        } else {
            // A file without scenes has no roots to start from, so its meshes are taken directly,
            // untransformed, and its nodes are ignored.
            for (size_t i = 0; i < model.meshes.size(); ++i)
                for (const auto& p : model.meshes[i].primitives) g.Primitive(p, glm::mat4(1.0f));
        }
    }
    std::string label = node.empty() ? file : Concat(file, "#", node);
    // "Models/Spider.glb" names the mesh "Spider"; with node "Head" the name is "Head" and
    // messages say "Models/Spider.glb#Head".
    auto mesh = MakeMesh(g, label, node.empty() ? fs::path(file).stem().string() : node);
    if (mesh && !node.empty()) AddLods(*mesh, g, model, label, node);
    return mesh;
}

namespace {
// The lambda runs during static initialisation, so registration needs no explicit call.
const bool registered = [] {
    Resources::RegisterLoader(typeid(Mesh), {".gltf", ".glb"},
                              [](const std::string& file, const std::string& path) -> std::shared_ptr<void> {
                                  // The node name is whatever follows the first '#':
                                  // "Models/Spider.glb#Head" passes "Head". With no '#', or
                                  // nothing after it, the name is empty and the whole model is
                                  // loaded.
                                  size_t hash = path.find('#');
                                  return GltfImporter::Load(file, hash == std::string::npos ? "" : path.substr(hash + 1));
                              });
    return true;
}();
}  // namespace

}  // namespace sk
