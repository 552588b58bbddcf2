// Font files: the check, then what the interface's font reads of a file that passes it.
#include <stb_truetype.h>

#include "FuzzSupport.h"
#include "platform/ui/FontCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes = sk::fuzz::Text(data, size);
    std::string why;
    if (!sk::CheckFontFile(bytes, why)) return 0;
    const auto* font = reinterpret_cast<const unsigned char*>(bytes.data());
    int offset = stbtt_GetFontOffsetForIndex(font, 0);
    stbtt_fontinfo info{};
    if (offset < 0 || !stbtt_InitFont(&info, font, offset)) return 0;
    int ascent, descent, gap, advance, bearing;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    for (int codepoint : {'A', 'g', ' ', 0x4E2D, 0x1F600}) {
        int glyph = stbtt_FindGlyphIndex(&info, codepoint);
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    }
    return 0;
}
