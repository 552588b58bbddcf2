/*
 * Decides whether a font file's tables are whole and consistent enough to parse, and says why when
 * they are not. CheckFontFile reads the table directory and makes sure that each table lies within
 * the file and the needed ones exist; CheckCmap and CheckGlyphs rely on that when they look
 * inside. Reads go through Reader, which yields 0 or an empty tag beyond the end. The first
 * failure ends the check and leaves its message in `why`.
 */
#include "platform/ui/FontCheck.h"

#include <cstdint>
#include <map>

#include "platform/core/Text.h"

namespace sk {
namespace {

struct Table {
    uint32_t offset = 0, length = 0;
};

class Reader {
public:
    explicit Reader(std::string_view b) : b_(b) {}
    // The sum is 64-bit so that 32-bit values from the file cannot wrap: 0xFFFFFFF0 + 0x20 stays
    // above 4 GB instead of becoming 0x10.
    bool Has(uint64_t at, uint64_t n) const { return at + n <= b_.size(); }
    // Font files are big-endian: bytes 01 02 read as 0x0102, or 258.
    uint32_t U16(uint64_t at) const { return Has(at, 2) ? (Byte(at) << 8) | Byte(at + 1) : 0; }
    uint32_t U32(uint64_t at) const { return Has(at, 4) ? (U16(at) << 16) | U16(at + 2) : 0; }
    std::string Tag(uint64_t at) const { return Has(at, 4) ? std::string(b_.substr(at, 4)) : std::string(); }

private:
    uint32_t Byte(uint64_t at) const { return static_cast<unsigned char>(b_[at]); }
    std::string_view b_;
};

bool Fail(std::string& why, std::string message) {
    why = std::move(message);
    return false;
}

// Format 4: the reader's binary search trusts the search fields, and each segment's offset into
// the glyph ids must stay inside the subtable.
bool CheckSegments(const Reader& r, uint64_t at, uint64_t length, std::string& why) {
    uint32_t twice = r.U16(at + 6), segments = twice / 2;
    // The fixed fields take 16 bytes, and each segment has one 2-byte entry in each of four
    // arrays.
    if (segments == 0 || 16 + 8ull * segments > length) return Fail(why, "character map format 4 has more segments than bytes");
    // Finds the largest power of two not above the segment count. For 39 segments that is 32, with
    // log 5, so the three fields must be 64, 5 and 78 - 64 = 14.
    uint32_t power = 1, log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    if (r.U16(at + 8) != 2 * power || r.U16(at + 10) != log || r.U16(at + 12) != twice - 2 * power)
        return Fail(why, "character map format 4 has inconsistent search fields");
    for (uint32_t i = 0; i < segments; ++i) {
        uint32_t end = r.U16(at + 14 + 2 * i), start = r.U16(at + 16 + twice + 2 * i);
        // The range offsets are the fourth array, after the end codes, start codes and deltas,
        // each `twice` bytes long.
        uint64_t rangeAt = 16 + 3ull * twice + 2 * i;
        uint32_t rangeOffset = r.U16(at + rangeAt);
        // An offset of 0 means that the glyph id comes from the delta alone, and an empty segment
        // looks nothing up.
        if (rangeOffset == 0 || start > end) continue;
        // The offset counts from its own entry. With one segment for codes 65 to 70, rangeAt is
        // 22; an offset of 2 puts the last id at 34, so the subtable needs 36 bytes.
        if (rangeAt + rangeOffset + 2ull * (end - start) + 2 > length)
            return Fail(why, Concat("character map format 4 segment ", i, " points outside its table"));
    }
    return true;
}

bool CheckCmap(const Reader& r, Table t, std::string& why) {
    if (t.length < 4) return Fail(why, "the character map is cut short");
    uint32_t count = r.U16(t.offset + 2);
    if (4 + 8ull * count > t.length) return Fail(why, "the character map's directory is cut short");
    for (uint32_t i = 0; i < count; ++i) {
        // Each directory record has 8 bytes, the last four being the subtable's offset from the
        // start of this table.
        uint64_t sub = r.U32(t.offset + 4 + 8 * i + 4);
        if (sub + 8 > t.length) return Fail(why, "a character map lies outside its table");
        uint64_t at = t.offset + sub;
        uint32_t format = r.U16(at);
        uint64_t length = format >= 8 ? r.U32(at + 4) : r.U16(at + 2);
        if (sub + length > t.length) return Fail(why, Concat("character map format ", format, " is cut short"));
        if (format == 4) {
            if (!CheckSegments(r, at, length, why)) return false;
        } else if (format == 12 || format == 13) {
            // A 16-byte header, then 12 bytes for each group.
            if (16 + 12ull * r.U32(at + 12) > length) return Fail(why, "character map format 12 is cut short");
        } else if (format == 6) {
            if (10 + 2ull * r.U16(at + 8) > length) return Fail(why, "character map format 6 is cut short");
        } else if (format == 0 && length < 262) {
            // 262 bytes are a 6-byte header and one glyph id for each of 256 codes.
            return Fail(why, "character map format 0 is cut short");
        }
    }
    return true;
}

bool CheckGlyphs(const Reader& r, const std::map<std::string, Table>& tables, std::string& why) {
    Table head = tables.at("head"), maxp = tables.at("maxp"), hhea = tables.at("hhea"), hmtx = tables.at("hmtx");
    if (head.length < 54 || maxp.length < 6 || hhea.length < 36) return Fail(why, "a header table is cut short");
    uint32_t glyphs = r.U16(maxp.offset + 4);
    uint32_t metrics = r.U16(hhea.offset + 34);
    // More metrics than glyphs would also make the unsigned subtraction below wrap.
    if (glyphs == 0 || metrics == 0 || metrics > glyphs) return Fail(why, "the glyph counts do not agree");
    // Full metrics take 4 bytes and the remaining glyphs 2: 100 glyphs with 90 metrics need 360 +
    // 20 = 380 bytes.
    if (4ull * metrics + 2ull * (glyphs - metrics) > hmtx.length) return Fail(why, "the glyph metrics are cut short");
    // Only TrueType outlines: the reader's CFF parser stops the process on a malformed table.
    if (!tables.contains("glyf") || !tables.contains("loca")) return Fail(why, "it has no TrueType glyph outlines");
    Table glyf = tables.at("glyf"), loca = tables.at("loca");
    bool longOffsets = r.U16(head.offset + 50) != 0;
    uint64_t entry = longOffsets ? 4 : 2;
    // The index has one entry more than there are glyphs, because a glyph ends where the next one
    // starts.
    if (entry * (glyphs + 1ull) > loca.length) return Fail(why, "the glyph index is cut short");
    uint64_t previous = 0;
    for (uint32_t i = 0; i <= glyphs; ++i) {
        uint64_t at = loca.offset + entry * i;
        // Short entries store half the offset, so 150 stands for byte 300.
        uint64_t offset = longOffsets ? r.U32(at) : 2ull * r.U16(at);
        // Offsets that never fall and stay within the table keep each outline's start and end
        // inside it.
        if (offset < previous || offset > glyf.length) return Fail(why, Concat("glyph ", i, " lies outside the outlines"));
        previous = offset;
    }
    return true;
}

}  // namespace

bool CheckFontFile(std::string_view bytes, std::string& why) {
    Reader r(bytes);
    uint64_t base = 0;
    if (r.Tag(0) == "ttcf") {
        if (r.U32(8) == 0) return Fail(why, "the font collection is empty");
        // Only the first font of a collection is checked, so the caller must load index 0, as Font
        // does.
        base = r.U32(12);
    }
    uint32_t version = r.U32(base);
    if (!r.Has(base, 12) || (version != 0x00010000 && r.Tag(base) != "true" && r.Tag(base) != "OTTO"))
        return Fail(why, "not a TrueType or OpenType font");
    uint32_t count = r.U16(base + 4);
    // The directory is a 12-byte header and 16 bytes per table.
    if (!r.Has(base + 12, 16ull * count)) return Fail(why, "the table directory is cut short");
    std::map<std::string, Table> tables;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t at = base + 12 + 16ull * i;
        // Offsets count from the start of the file, not from `base`, even inside a collection.
        Table t{r.U32(at + 8), r.U32(at + 12)};
        std::string tag = r.Tag(at);
        if (!r.Has(t.offset, t.length)) return Fail(why, Concat("table \"", tag, "\" lies beyond the end of the file"));
        tables.emplace(tag, t);  // the reader takes the first table of a name
    }
    for (const char* needed : {"cmap", "head", "hhea", "hmtx", "maxp"})
        if (!tables.contains(needed)) return Fail(why, Concat("table \"", needed, "\" is missing"));
    return CheckCmap(r, tables.at("cmap"), why) && CheckGlyphs(r, tables, why);
}

}  // namespace sk
