/*
 * Registers the material field and builds the fallback dot, a 64 x 64 white image whose alpha
 * fades outwards, once on the first call.
 */
#include "platform/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace sk {

SK_COMPONENT(ParticleSystemRenderer, Behaviour) { r.Field("material", &ParticleSystemRenderer::material); }

const std::shared_ptr<Texture2D>& ParticleSystemRenderer::defaultTexture() {
    static const std::shared_ptr<Texture2D> tex = [] {
        const int n = 64;
        std::vector<uint8_t> px(n * n * 4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres are mapped to -1..1: x 0 gives about -0.984 and x 63 about 0.984,
                // so the dot is symmetric.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float t = 1 - std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                float a = t * t * (3 - 2 * t);  // smooth falloff to nothing at the rim
                uint8_t* p = &px[(y * n + x) * 4];
                // The colour stays white even where alpha is 0, so filtering brings no dark fringe
                // in.
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
        auto t = std::make_shared<Texture2D>(n, n);
        t->SetPixels(px.data());
        return t;
    }();
    return tex;
}

}  // namespace sk
