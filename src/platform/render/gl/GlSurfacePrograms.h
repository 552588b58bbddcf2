#pragma once
#include "platform/render/gl/GlApi.h"

#include <array>
#include <memory>
#include <string>

#include "platform/render/gl/GlProgram.h"

namespace sk::gl {

// What a surface's program computes. Software GL shades every pixel through every line of a
// shader, untaken branches included, so each set gets a program of its own.
enum SurfaceFeature : unsigned {
    kTextured = 1,     // samples its main texture
    kLit = 2,          // ambient and main light; without it the rest are left out too
    kShadowed = 4,     // receives the main light's shadow
    kSpecular = 8,     // smoothness above 0
    kPointLights = 16,
    kRim = 32,         // a light edge on the silhouette (creatures, seen on any floor)
    kAllSurfaceFeatures = 63,
};

struct SurfaceUniforms {
    GLint viewProj, uvTransform, flipV, mainTex, cameraPos, ambientSky, ambientGround, lightDir, lightColor,
        pointCount, pointPos, pointColor, shadowMatrix, shadowMap, shadowTexel;
};

// The surface programs, each built the first time a draw needs it.
class GlSurfacePrograms {
public:
    // Builds the program of every feature, so that a fault in the sources shows at start.
    bool Init(const std::string& header, std::string& error);
    // A new camera pass: each program is given the camera's uniforms again when next used.
    void BeginPass() { ++pass_; }
    // Puts the program for `features` in use. `fresh` says it has not had this pass's camera
    // uniforms yet. Null, with the error logged once, when that program does not build.
    const SurfaceUniforms* Use(unsigned features, bool& fresh);

    // Only what a program can use: an unlit surface needs none of the lighting.
    static unsigned Normalized(unsigned features) { return features & kLit ? features : features & kTextured; }

private:
    struct Variant {
        GlProgram program;
        SurfaceUniforms uniforms{};
        unsigned pass = 0;
        bool failed = false;
    };
    bool Build(unsigned features, Variant& v, std::string& error);

    std::string header_;
    std::array<std::unique_ptr<Variant>, kAllSurfaceFeatures + 1> variants_;
    unsigned pass_ = 1;
};

}  // namespace sk::gl
