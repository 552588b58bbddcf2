/*
 * Keeps one compiled program per set of surface features and hands out the one a draw asks for.
 * Init builds the program with all features; Use builds the others on demand and keeps a failed
 * one in its slot, so it is not tried again. Comparing pass numbers tells the caller when the
 * camera uniforms must be sent again.
 */
#include "platform/render/gl/GlSurfacePrograms.h"

#include "platform/core/Debug.h"
#include "platform/core/Text.h"
#include "platform/render/gl/GlShaders.h"

namespace sk::gl {

bool GlSurfacePrograms::Init(const std::string& header, std::string& error) {
    header_ = header;
    auto& full = variants_[kAllSurfaceFeatures];
    full = std::make_unique<Variant>();
    return Build(kAllSurfaceFeatures, *full, error);
}

bool GlSurfacePrograms::Build(unsigned features, Variant& v, std::string& error) {
    std::string defines;
    if (features & kTextured) defines += "#define TEXTURED\n";
    if (features & kLit) defines += "#define LIT\n";
    if (features & kShadowed) defines += "#define SHADOWED\n";
    if (features & kSpecular) defines += "#define SPECULAR\n";
    if (features & kPointLights) defines += "#define POINT_LIGHTS\n";
    if (features & kRim) defines += "#define RIM\n";
    if (!v.program.Build(header_ + defines, shaders::kSurfaceVertex, shaders::kSurfaceFragment, error)) return false;
    GlProgram& p = v.program;
    v.uniforms = {p.Uniform("uViewProj"), p.Uniform("uUVTransform"), p.Uniform("uFlipV"), p.Uniform("uMainTex"),
                  p.Uniform("uCameraPos"), p.Uniform("uAmbientSky"), p.Uniform("uAmbientGround"),
                  p.Uniform("uLightDir"), p.Uniform("uLightColor"), p.Uniform("uPointCount"),
                  p.Uniform("uPointPos"), p.Uniform("uPointColor"), p.Uniform("uShadowMatrix"),
                  p.Uniform("uShadowMap"), p.Uniform("uShadowTexel")};
    return true;
}

const SurfaceUniforms* GlSurfacePrograms::Use(unsigned features, bool& fresh) {
    // The key is also the array index, so the mask keeps it within 0 to 63. Sets without kLit fold
    // together: kTextured | kShadowed is 5 and becomes 1.
    unsigned key = Normalized(features) & kAllSurfaceFeatures;
    auto& slot = variants_[key];
    if (!slot) {
        slot = std::make_unique<Variant>();
        std::string error;
        if (!Build(key, *slot, error)) {
            slot->failed = true;
            Debug::LogError(Concat("GL renderer: the surface program for features ", Str(static_cast<int>(key)),
                                   " does not build: ", error));
        }
    }
    if (slot->failed) return nullptr;
    slot->program.Use();
    // A new variant has pass 0 while pass_ starts at 1, so its first use is fresh even before any
    // BeginPass.
    fresh = slot->pass != pass_;
    slot->pass = pass_;
    return &slot->uniforms;
}

}  // namespace sk::gl
