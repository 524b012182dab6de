/*
 * Draws contact sheets of a finished archive, so that its pictures can be looked over as PNG
 * files. Each group is a run of lumps between two names; its lumps are turned into bitmaps by
 * name, size or patch decoding, laid out in rows and written beside a text list of their names.
 * The palette and colour map get a sheet of their own through the same layout code. The archive is
 * only read, and the results depend on the order of its lumps.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "generators.h"
#include "palette.h"
#include "picture.h"
#include "png.h"
#include "screens.h"

namespace zorv::mkdata {
namespace {

// One sheet a group: the lumps after `first` up to (not including) `end`, or to the end of the
// archive when `end` is empty. Pictures are recognised by their form.
struct SheetGroup {
    const char* file;
    const char* first;
    const char* end;
    // Whole-number enlargement: each picture pixel becomes a square of this many sheet pixels a
    // side.
    int scale = 1;
};

// Neighbouring groups share a boundary name, as RAMDOOR1 ends the walls and starts the doors, so
// moving or renaming such a lump changes two sheets.
constexpr SheetGroup kSheets[] = {
    {"walls", "WALLSTRT", "RAMDOOR1", 2}, {"doors", "RAMDOOR1", "PEEPMASK", 2},
    {"masked", "PEEPMASK", "FLRCL1", 2},  {"floors", "FLRCL1", "SKYSTART"},
    {"skies", "SKYSTART", "pal"},         {"sprites", "SHAPSTRT", "SHAPSTOP"},
    {"fonts", "tinyfont", "stat_bar", 2}, {"screens", "stat_bar", "digistrt"},
};

// These three sizes, 4096, 16392 and 51200 bytes, are how lumps without a recognised name or
// header are told apart, so they must stay distinct.
constexpr int kRawWall = 64 * 64;
constexpr int kFlat = 8 + 128 * 128;
constexpr int kSkyHalf = 256 * 200;
constexpr int kGap = 4;
constexpr int kSheetWidth = 1024;

// Pixels run down each column in turn: in a 128-high flat with offset 8, pixel (2, 5) is byte 8 +
// 2 * 128 + 5 = 269. The data's length is not checked here, so callers match it first.
std::optional<Bitmap> FromColumns(const Bytes& data, size_t offset, int width, int height) {
    Bitmap image(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) image.At(x, y) = data[offset + x * height + y];
    }
    return image;
}

// Named screens and fonts are tried before the sizes, so that one which happens to have the size
// of a wall or flat is not read as raw columns. Patch decoding comes last, and a lump that fails
// it too gives nothing.
std::optional<Bitmap> Picture(const Lump& lump) {
    if (auto screen = PreviewScreenLump(lump)) return screen;
    const Bytes& d = lump.data;
    if (d.size() == kRawWall) return FromColumns(d, 0, 64, 64);
    if (d.size() == kFlat) return FromColumns(d, 8, 128, 128);
    if (d.size() == kSkyHalf) return FromColumns(d, 0, 256, 200);
    for (const bool translucent : {false, true}) {
        if (auto patch = DecodePatch(d, translucent)) return patch->image;
    }
    return std::nullopt;
}

// Returns the first match when a name occurs twice, and -1 when there is none.
int Find(const Archive& archive, std::string_view name) {
    std::string upper(name.substr(0, 8));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < archive.Count(); ++i) {
        if (archive.Lumps()[i].name == upper) return i;
    }
    return -1;
}

// Pictures laid out in rows on a dark ground; holes show as a checker, glass as blue.
void WriteSheet(const std::string& path, const std::vector<Bitmap>& pictures, int scale = 1) {
    const auto& pal = GamePalette();
    int x = kGap, y = kGap, rowHeight = 0;
    std::vector<std::pair<int, int>> places;
    for (const Bitmap& p : pictures) {
        // At scale 2 a 64-wide wall takes 132 pixels with its gap, so seven fit in a row and the
        // eighth would reach 1060 and wraps. The second test keeps a picture wider than the sheet
        // from wrapping out of a row that is still empty.
        if (x + p.width * scale + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += p.width * scale + kGap;
        rowHeight = std::max(rowHeight, p.height * scale);
    }
    // The height is known only once everything is placed, which is why layout and drawing are
    // separate passes.
    const int height = y + rowHeight + kGap;
    std::vector<uint8_t> rgb(kSheetWidth * height * 3, 24);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Bitmap& p = pictures[i];
        for (int py = 0; py < p.height * scale; ++py) {
            for (int px = 0; px < p.width * scale; ++px) {
                const int sx = places[i].first + px, sy = places[i].second + py;
                // Cuts off the right side of an over-wide picture, which would otherwise spill
                // into the next sheet row.
                if (sx >= kSheetWidth) continue;
                uint8_t* out = &rgb[(sy * kSheetWidth + sx) * 3];
                const uint8_t v = p.At(px / scale, py / scale);
                if (v == kTransparent) {
                    // Counted in sheet pixels, so the checks stay 4 wide at any scale.
                    const uint8_t check = ((px / 4 + py / 4) & 1) ? 70 : 90;
                    out[0] = out[1] = out[2] = check;
                } else if (v == kTranslucent) {
                    out[0] = 60, out[1] = 90, out[2] = 140;
                } else {
                    out[0] = pal[v].r, out[1] = pal[v].g, out[2] = pal[v].b;
                }
            }
        }
    }
    WriteFile(path, EncodePng(kSheetWidth, height, rgb));
}

}  // namespace

// The palette in 16 rows of 16, beside each light row of the colour map.
void WritePaletteSheet(const Archive& archive, const std::string& path) {
    const int map = Find(archive, "colormap");
    if (map < 0) return;
    const Bytes& rows = archive.Lumps()[map].data;
    std::vector<Bitmap> pictures;
    // Each colour is a 16 by 16 square: pixel (40, 35) shows 2 * 16 + 2 = 34.
    Bitmap swatches(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            swatches.At(x, y) = static_cast<uint8_t>(y / 16 * 16 + x / 16);
    }
    pictures.push_back(swatches);
    // Each light row becomes a band 8 high with 2 pixels a colour, so pixel (100, 20) reads byte 2
    // * 256 + 50 = 562. At 512 wide it still fits to the right of the swatches.
    Bitmap shades(512, static_cast<int>(rows.size() / 256) * 8);
    for (int y = 0; y < shades.height; ++y) {
        for (int x = 0; x < shades.width; ++x) shades.At(x, y) = rows[y / 8 * 256 + x / 2];
    }
    pictures.push_back(shades);
    WriteSheet(path, pictures);
}

void WriteSheets(const Archive& archive, const std::string& dir) {
    WritePaletteSheet(archive, dir + "/palette.png");
    for (const SheetGroup& group : kSheets) {
        const int first = Find(archive, group.first);
        const int end = Find(archive, group.end);
        if (first < 0) continue;
        std::vector<Bitmap> pictures;
        std::string names;
        // An end that is missing (-1) or lies before the start lets the group run to the end of
        // the archive.
        const int last = end > first ? end : archive.Count();
        for (int i = first; i < last; ++i) {
            const Lump& lump = archive.Lumps()[i];
            auto picture = Picture(lump);
            if (!picture) continue;
            // A sky is a pair of halves, the lower first: show it whole.
            if (lump.data.size() == kSkyHalf && i + 1 < last &&
                archive.Lumps()[i + 1].data.size() == kSkyHalf) {
                // Advancing the index here consumes the second half, so it is not drawn again by
                // itself. The dereference holds because a lump of this size always yields a
                // picture.
                const Bitmap upper = *Picture(archive.Lumps()[++i]);
                Bitmap whole(upper.width, upper.height * 2);
                std::copy(upper.pixels.begin(), upper.pixels.end(), whole.pixels.begin());
                std::copy(picture->pixels.begin(), picture->pixels.end(),
                          whole.pixels.begin() + upper.pixels.size());
                picture = std::move(whole);
            }
            pictures.push_back(std::move(*picture));
            // One line for each picture, in sheet order; a joined sky is listed under the name of
            // its first lump, the lower half.
            names += lump.name + "\n";
        }
        if (pictures.empty()) continue;
        WriteSheet(dir + "/" + group.file + ".png", pictures, group.scale);
        WriteFile(dir + "/" + group.file + ".txt", Bytes(names.begin(), names.end()));
    }
}

}  // namespace zorv::mkdata
