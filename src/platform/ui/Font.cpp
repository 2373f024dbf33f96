/*
 * Loads a TrueType face, keeps its size-independent metrics and turns its glyphs into textures
 * when a pixel size is first asked for. Load reads the file and Init fills the metrics, which must
 * happen before a bake because Bake reads the face that Init set up. Atlas then picks a size
 * bucket and calls Bake if that bucket has no live texture. Advances, packed glyphs and atlas
 * glyphs share one slot numbering, given by the order of the character ranges.
 */
#include "platform/ui/Font.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "stb_truetype.h"

#include "platform/assets/Resources.h"

namespace engine {

// Wrapping the stb_truetype struct lets the header hold it through a forward declaration, without
// including the library.
struct FontInfoHolder {
    stbtt_fontinfo info;
};

namespace {

constexpr const char* kFontFile = "Fonts/DejaVuSans-Bold.ttf";
// Must stay ascending, since Atlas takes the first entry that is large enough. The last entry also
// serves every larger request.
constexpr float kBuckets[] = {16.f, 24.f, 32.f, 48.f, 64.f, 96.f};
constexpr int kBucketCount = int(std::size(kBuckets));

// Character set: printable ASCII, Latin-1 supplement, and symbols UI texts use.
struct Range {
    uint32_t first;
    int count;
};
// Slots are numbered by walking these ranges in order: 32 gets slot 0, 160 gets 95, 0x2013 gets
// 191, and the total is 207. Ranges must not overlap, because Slot returns the first match.
constexpr Range kRanges[] = {{32, 95},    {160, 96},   {0x2013, 2}, {0x2018, 2}, {0x201C, 2}, {0x2022, 1},
                             {0x2026, 1}, {0x20AC, 1}, {0x2190, 4}, {0x2605, 2}, {0x2713, 1}};

int SlotCount() {
    int n = 0;
    for (const Range& r : kRanges) n += r.count;
    return n;
}

bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as a failed read, so Init gets at least one byte.
    return !out.empty();
}

}  // namespace

// Defined here because destroying the unique_ptr needs the complete FontInfoHolder.
Font::~Font() = default;

Font* Font::Default() {
    // The static runs this search once, so a null result is kept for the rest of the run as well.
    static std::unique_ptr<Font> font = [] {
        std::vector<std::filesystem::path> candidates{Resources::Root() / kFontFile};
#ifdef STYLESPRINT_ENGINE_DATA
        candidates.push_back(std::filesystem::path(STYLESPRINT_ENGINE_DATA) / kFontFile);
#endif
        for (const auto& path : candidates) {
            std::error_code ec;
            // The first candidate that exists decides the result, even if Load then returns null
            // for it.
            if (std::filesystem::exists(path, ec)) return Load(path.string());
        }
        spdlog::error("Font: {}: file not found under the content root; texts will not be drawn", kFontFile);
        return std::unique_ptr<Font>();
    }();
    return font.get();
}

std::unique_ptr<Font> Font::Load(const std::string& file) {
    std::vector<unsigned char> data;
    if (!ReadFile(file, data)) {
        spdlog::error("Font: {}: cannot read the file", file);
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<Font> font(new Font());
    if (!font->Init(std::move(data), file)) return nullptr;
    return font;
}

bool Font::Init(std::vector<unsigned char> data, const std::string& file) {
    // stbtt_fontinfo keeps a pointer into these bytes, so they move into the member before
    // stbtt_InitFont and must not be changed or reallocated afterwards.
    _data = std::move(data);
    _file = file;
    _info = std::make_unique<FontInfoHolder>();
    const int offset = stbtt_GetFontOffsetForIndex(_data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&_info->info, _data.data(), offset)) {
        spdlog::error("Font: {}: not a TrueType font stb_truetype can read", file);
        return false;
    }
    // Scale for an em of one pixel, which turns font units into em fractions: with 2048 units per
    // em, an advance of 1024 becomes 0.5.
    const float em = stbtt_ScaleForMappingEmToPixels(&_info->info, 1.f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_info->info, &ascent, &descent, &gap);
    _ascent = float(ascent) * em;
    _descent = float(descent) * em;
    _lineGap = float(gap) * em;
    _advances.resize(size_t(SlotCount()));
    int slot = 0;
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i, ++slot) {
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&_info->info, int(r.first) + i, &advance, &bearing);
            _advances[size_t(slot)] = float(advance) * em;
        }
    }
    _atlases.resize(kBucketCount);
    return true;
}

// Adds up the sizes of the ranges passed over, then the offset inside the matching one: 0x2019
// gives 95 + 96 + 2 + 1 = 194.
int Font::Slot(uint32_t cp) const {
    int base = 0;
    for (const Range& r : kRanges) {
        if (cp >= r.first && cp < r.first + uint32_t(r.count)) return base + int(cp - r.first);
        base += r.count;
    }
    return -1;
}

void Font::PrepareAtlases() {
    for (float size : kBuckets) Atlas(size);
}

// A request for 33 uses the 48 bucket, and one for 120 falls back to 96. Rebaking replaces the
// FontAtlas object, so a pointer from an earlier call may then dangle.
const FontAtlas* Font::Atlas(float pixelSize) {
    int bucket = kBucketCount - 1;
    for (int i = 0; i < kBucketCount; ++i) {
        if (kBuckets[i] >= pixelSize) {
            bucket = i;
            break;
        }
    }
    auto& atlas = _atlases[size_t(bucket)];
    // A baked atlas whose texture is gone from Textures is baked again.
    if (atlas && Textures::Get(atlas->texture)) return atlas.get();
    atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize = kBuckets[bucket];
    if (!Bake(*atlas)) {
        // Leaves the bucket empty, so the next request tries again.
        atlas.reset();
        return nullptr;
    }
    return atlas.get();
}

bool Font::Bake(FontAtlas& atlas) {
    const int slots = SlotCount();
    std::vector<stbtt_packedchar> packed(static_cast<size_t>(slots));
    std::vector<stbtt_pack_range> ranges;
    int slot = 0;
    for (const Range& r : kRanges) {
        stbtt_pack_range pr{};
        // STBTT_POINT_SIZE makes the packer measure size by the em, matching the em scale used for
        // the area below and for the advances.
        pr.font_size = STBTT_POINT_SIZE(atlas.pixelSize);
        pr.first_unicode_codepoint_in_range = int(r.first);
        pr.num_chars = r.count;
        // The packer writes through this pointer, so `packed` has its full size from the start.
        pr.chardata_for_range = &packed[size_t(slot)];
        ranges.push_back(pr);
        slot += r.count;
    }
    // The glyphs' boxes with the packer's padding: no atlas smaller than their total area can
    // hold them, so those sizes are not tried (a try renders every glyph that fits).
    constexpr int kPadding = 2;
    const float scale = stbtt_ScaleForMappingEmToPixels(&_info->info, atlas.pixelSize);
    size_t area = 0;
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBox(&_info->info, int(r.first) + i, scale, scale, &x0, &y0, &x1, &y1);
            area += size_t(x1 - x0 + kPadding) * size_t(y1 - y0 + kPadding);
        }
    }
    // Grow the atlas until the character set fits.
    for (int w = 256, h = 256; w <= 4096; (w <= h ? w : h) *= 2) {
        if (size_t(w) * size_t(h) < area) continue;
        std::vector<unsigned char> alpha(size_t(w) * size_t(h));
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, alpha.data(), w, h, 0, kPadding, nullptr)) return false;
        stbtt_PackSetOversampling(&pc, 1, 1);
        const int ok = stbtt_PackFontRanges(&pc, _data.data(), 0, ranges.data(), int(ranges.size()));
        stbtt_PackEnd(&pc);
        // Zero means some glyph found no room; the next size packs everything afresh.
        if (!ok) continue;

        TextureData tex;
        tex.name = "FontAtlas:" + std::to_string(int(atlas.pixelSize));
        tex.width = w;
        tex.height = h;
        tex.rgba.assign(size_t(w) * size_t(h) * 4, 255);
        // Only the fourth byte of each pixel takes the coverage; the colour stays white.
        for (size_t i = 0; i < alpha.size(); ++i) tex.rgba[i * 4 + 3] = alpha[i];
        atlas.texture = Textures::Create(std::move(tex));
        atlas.glyphs.resize(size_t(slots));
        for (int i = 0; i < slots; ++i) {
            const stbtt_packedchar& p = packed[size_t(i)];
            FontGlyph& g = atlas.glyphs[size_t(i)];
            g.x0 = p.xoff;
            g.y0 = p.yoff;
            g.x1 = p.xoff2;
            g.y1 = p.yoff2;
            // Width and height divide separately because the atlas may be twice as wide as high.
            g.uvMin = {float(p.x0) / float(w), float(p.y0) / float(h)};
            g.uvMax = {float(p.x1) / float(w), float(p.y1) / float(h)};
            g.advance = p.xadvance;
        }
        return true;
    }
    spdlog::error("Font: {}: glyphs at {} px do not fit a 4096 px atlas", _file, atlas.pixelSize);
    return false;
}

}  // namespace engine
