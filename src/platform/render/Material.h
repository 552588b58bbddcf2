#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace sk {

class Texture;

// How a surface looks. Assets are JSON documents (Resources::Load<Material>("Materials/wood")
// reads assets/Materials/wood.json) or written inline where a document names a material:
//     {"color": [0.8, 0.6, 0.4, 1], "mainTexture": "Textures/wood", "lit": true}
// Any field may be left out. Renderers share a material unless they ask for their own copy.
class Material {
public:
    std::string name;
    Color color = Color::white;              // multiplies the texture; alpha for transparency
    std::shared_ptr<Texture> mainTexture;    // null: plain colour
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
    bool lit = true;                         // false: colour as is, no lighting or shadow
    bool transparent = false;                // alpha-blended, drawn after opaque surfaces
    bool additive = false;                   // blended by adding (glows, flames); implies transparent
    Color emission = Color::black;           // added after lighting
    Color rim = Color::black;                // lit: added where the surface turns away from the eye
    float smoothness = 0.2f;                 // 0 matte .. 1 glossy highlight
    bool doubleSided = false;
    int renderQueue = 0;                     // among blended materials, lower first

    bool blended() const { return transparent || additive || color.a < 1.0f; }

    // Named properties: "_Color" is `color`, "_EmissionColor" `emission`, "_MainTex"
    // `mainTexture`, "_Glossiness" / "_Smoothness" `smoothness`; other names are kept and read
    // back but change nothing in the drawing.
    void SetColor(const std::string& property, Color value);
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    // A JSON document (null with a log line when unreadable), or a JSON object: `error`
    // collects what could not be read, and those fields keep their defaults.
    static std::shared_ptr<Material> LoadFile(const std::string& file);
    static std::shared_ptr<Material> FromJsonValue(const void* json, const std::string& label, std::string& error);
    // The material of surfaces that name none: white, lit.
    static const std::shared_ptr<Material>& defaultMaterial();

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace sk
