/*
 * Holds the GLSL text of the renderer's draws as string constants, to be joined with a header and
 * built into programs at run time. Vertex stages hand values to fragment stages through variables
 * matched by name and type, so renaming one means changing both ends. The attribute locations are
 * shared as well: position is always 0, and the surface, depth and outline stages all read the
 * model matrix from 5. The text put in front must supply the version line and, for GLSL ES, a
 * default float precision in fragment stages, since none is declared here.
 */
#pragma once
// Shader sources without a version line: they compile as GLSL 3.30 core and GLSL ES 3.00.
// Mesh shaders take each instance's matrices and look as attributes (GlInstances).

namespace sk::gl::shaders {

// A matrix attribute fills one location per column, so aModel takes 5 to 8 and aNormalMatrix 9 to
// 11; 3 is left to the outline's smoothed normal. SHADOWED must be set alike in both stages, or
// the fragment stage reads inputs nobody writes. Clip coordinates from -1 to 1 become 0 to 1 by
// halving and adding 0.5; the normal is a direction, so it is halved without the shift. V is
// flipped after scale and offset: 0.25 scaled by 2 and moved by 0.1 gives 0.6, then 0.4 when
// uFlipV is 1.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 4) in vec3 aColor;  // white unless the model bakes its light into vertex colours
layout(location = 5) in mat4 aModel;
layout(location = 9) in mat3 aNormalMatrix;
layout(location = 12) in vec4 aTint;      // the material's colour
layout(location = 13) in vec4 aEmission;  // emission, smoothness
layout(location = 14) in vec3 aRim;
uniform mat4 uViewProj;
uniform vec4 uUVTransform;  // scale in xy, offset in zw
uniform float uFlipV;       // render textures are stored bottom-up
#ifdef SHADOWED
// The light's projection is orthographic, an affine map: its coordinates interpolate exactly,
// so the pixels only add the normal's offset (see Shadow) instead of a matrix product each.
uniform mat4 uShadowMatrix;
out vec3 vShadow;        // the map's texture coordinates and depth
out vec3 vShadowNormal;  // the normal in the map's coordinates, not normalized
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec3 vColor;
flat out vec4 vTint;
flat out vec4 vEmission;
flat out vec3 vRim;
void main() {
    vColor = aColor;
    vTint = aTint;
    vEmission = aEmission;
    vRim = aRim;
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
#ifdef SHADOWED
    vec4 s = uShadowMatrix * world;
    vShadow = s.xyz / s.w * 0.5 + 0.5;
    vShadowNormal = mat3(uShadowMatrix) * vNormal * 0.5;
#endif
    vec2 uv = aUV * uUVTransform.xy + uUVTransform.zw;
    vUV = vec2(uv.x, mix(uv.y, 1.0 - uv.y, uFlipV));
    gl_Position = uViewProj * world;
}
)";

// Compiled once per set of TEXTURED, LIT, SHADOWED, SPECULAR, POINT_LIGHTS and RIM (GlSurfacePrograms):
// software GL runs every line for every pixel, untaken branches too, so a surface's program
// leaves out what it does not use.
inline constexpr const char* kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec3 vColor;
flat in vec4 vTint;
flat in vec4 vEmission;
flat in vec3 vRim;
uniform sampler2D uMainTex;
uniform vec3 uCameraPos;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uLightDir;     // towards the main light
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec4 uPointPos[4];  // position, range
uniform vec3 uPointColor[4];
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
out vec4 fragColor;

#ifdef SHADOWED
in vec3 vShadow;
in vec3 vShadowNormal;
// Looked up 3 cm off the surface along its unit normal, turned to the lit side.
float Shadow(float side) {
    vec3 c = vShadow + vShadowNormal * (side * 0.03 * inversesqrt(dot(vNormal, vNormal)));
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    c.z -= 0.002;
    // Four filtered taps (each already a 2 x 2 comparison): a soft edge about three texels wide.
    vec2 d = uShadowTexel * 0.9;
    float sum = texture(uShadowMap, vec3(c.xy + vec2(-d.x, -d.y), c.z)) + texture(uShadowMap, vec3(c.xy + vec2(d.x, -d.y), c.z)) +
                texture(uShadowMap, vec3(c.xy + vec2(-d.x, d.y), c.z)) + texture(uShadowMap, vec3(c.xy + vec2(d.x, d.y), c.z));
    return sum * 0.25;
}
#endif

void main() {
#ifdef TEXTURED
    vec4 base = texture(uMainTex, vUV) * vTint;
#else
    vec4 base = vTint;
#endif
    vec3 rgb = base.rgb * vColor;
#ifdef LIT
    vec3 n = normalize(vNormal);
    float side = gl_FrontFacing ? 1.0 : -1.0;
    n *= side;
    vec3 diffuse = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 specular = vec3(0.0);
#ifdef SPECULAR
    vec3 v = normalize(uCameraPos - vWorld);
    float smoothness = vEmission.w;
    float power = mix(8.0, 96.0, smoothness);
#endif
    float ndl = dot(n, uLightDir);
    if (ndl > 0.0) {
#ifdef SHADOWED
        float lit = Shadow(side);
#else
        float lit = 1.0;
#endif
        diffuse += uLightColor * ndl * lit;
#ifdef SPECULAR
        specular += uLightColor * pow(max(dot(n, normalize(uLightDir + v)), 0.0), power) * smoothness * lit;
#endif
    }
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        vec3 l = d / max(dist, 0.0001);
        float r = uPointPos[i].w;
        float fade = clamp(1.0 - (dist * dist) / (r * r), 0.0, 1.0);
        fade *= fade;
        float pl = max(dot(n, l), 0.0) * fade;
        diffuse += uPointColor[i] * pl;
#ifdef SPECULAR
        specular += uPointColor[i] * pow(max(dot(n, normalize(l + v)), 0.0), power) * smoothness * fade;
#endif
    }
#endif
    rgb = rgb * diffuse + specular;
#ifdef RIM
    float edge = 1.0 - max(dot(n, normalize(uCameraPos - vWorld)), 0.0);
    edge *= edge;
    rgb += vRim * edge * edge;  // only the outermost edge: the body keeps its own colour
#endif
#endif
    fragColor = vec4(rgb + vEmission.xyz, base.a);
}
)";

// GlShadowMap builds its program from this and sets uViewProj to the matrix that its matrix()
// returns, so the stored depths and the lookups made with that matrix share one light space.
// aModel must stay at location 5, where the surface stage has it too, because the instance data is
// laid out once for both.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

// The depth comes from gl_Position through the rasterizer, not from this output. The shadow map's
// framebuffer has its draw buffer set to none, so there the white is dropped.
inline constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The outline shell: the surface pushed out along its smoothed normal by a width in pixels.
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aSmoothNormal;
layout(location = 5) in mat4 aModel;
layout(location = 9) in mat3 aNormalMatrix;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uViewProj * aModel * vec4(aPosition, 1.0);
    vec3 n = aNormalMatrix * aSmoothNormal;
    vec2 dir = (uViewProj * vec4(n, 0.0)).xy * uViewport;
    if (dot(dir, dir) > 1e-10) clip.xy += normalize(dir) / uViewport * 2.0 * uWidth * clip.w;
    gl_Position = clip;
}
)";

// Takes no inputs from the vertex stage, so it fits one that writes just gl_Position, such as
// kOutlineVertex. The colour is a uniform: all instances of one draw share it, and another colour
// needs another draw.
inline constexpr const char* kFlatFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Interface quads in screen pixels, and particles already turned to the camera.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform float uFlipV;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = vec2(aUV.x, mix(aUV.y, 1.0 - aUV.y, uFlipV));
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Positions are already in world space, so there is no model matrix. The outputs carry the same
// names and types as those of kUiVertex, which lets both work with kTexturedFragment. The colour
// is not flat: it blends across the quad when its corners differ.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uFlipV;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = vec2(aUV.x, mix(aUV.y, 1.0 - aUV.y, uFlipV));
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Multiplies each channel, alpha included: a texel alpha of 0.5 under a vertex alpha of 0.5 gives
// 0.25, and white leaves the texture as it is. Nothing is discarded, so a pixel with zero alpha
// still writes depth if the depth mask is on.
inline constexpr const char* kTexturedFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

}  // namespace sk::gl::shaders
