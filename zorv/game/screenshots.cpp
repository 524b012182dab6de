/*
 * Turns the current picture into a numbered PCX or LBM file. SaveScreen drives the work: outside
 * the menus it redraws without the HUD, then it copies the pixels to a buffer, has GetFileName
 * pick a name and passes both to a writer. The writers encode the whole file in memory and save it
 * with one call. `savename` carries the name between these steps, and the palette comes from
 * `origpal`, which must hold six-bit components.
 */
#include "game/screenshots.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/files.h"
#include "base/paths.h"
#include "gfx/palette.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "input/keyboard.h"
#include "menus/menu_loop.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "render/view.h"
#include "state/settings.h"
#include "state/settings_text.h"

namespace zorv {

// Four letters, four digits, the extension and the terminator fill the 13 bytes exactly.
char savename[13] = "ZORV0000.LBM";

namespace {

constexpr int32_t MAXSCREENSHOTS = 9999;
// The count has the low six bits of a run byte: 0xC0 + 63 is 0xFF, the largest that fits.
constexpr int32_t MAXPCXRUN = 63;
constexpr byte PCXRUNMARK = 0xC0;
constexpr byte PCXPALETTEMARK = 12;
constexpr int32_t PCXHEADERSIZE = 128;
// Used to reserve space: 12 bytes for FORM and its type, 28 for BMHD, 776 for CMAP and 8 for the
// BODY header.
constexpr int32_t LBMHEADERBYTES = 824;

// Low byte first, as PCX stores it: 319 (0x013F) goes out as 3F 01.
void PutLE16(std::vector<byte>& out, int32_t value) {
    out.push_back(static_cast<byte>(value));
    out.push_back(static_cast<byte>(value >> 8));
}

// High byte first, as IFF stores it: 320 (0x0140) goes out as 01 40.
void PutBE16(std::vector<byte>& out, int32_t value) {
    out.push_back(static_cast<byte>(value >> 8));
    out.push_back(static_cast<byte>(value));
}

void PutBE32(std::vector<byte>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<byte>(value >> shift));
}

void PutTag(std::vector<byte>& out, const char* tag) {
    for (int i = 0; i < 4; i++) out.push_back(static_cast<byte>(tag[i]));
}

// Files store eight-bit components; the game palette is six-bit.
void PutPalette(std::vector<byte>& out, std::span<const byte> palette, int32_t entries) {
    // `entries` counts colours of three bytes each. The top value 63 becomes 252.
    for (int32_t i = 0; i < entries * 3; i++) out.push_back(static_cast<byte>(palette[i] * 4));
}

// Polls the keyboard until one of the two keys is up, so that one press takes one screenshot.
void WaitWhileHeld(int32_t a, int32_t b) {
    for (;;) {
        IN_UpdateKeyboard();
        if (!(Keyboard[a] && Keyboard[b])) return;
        platform::Sleep(POLL_MILLISECONDS);
    }
}

}  // namespace

// Equal neighbours become a count byte and the value; a single value of 0xC0 or above also needs a
// count of 1, or it would be read as a count. The bytes 5 5 5 200 code to C3 05 C1 C8. The row is
// zeroed as it is consumed, so the caller must fill it again before the next call.
void PutBytes(std::span<byte> row, std::vector<byte>& out) {
    size_t i = 0;
    while (i < row.size()) {
        const byte value = row[i];
        size_t count = 1;
        while (i + count < row.size() && count < MAXPCXRUN && row[i + count] == value) count++;
        if (count > 1)
            out.push_back(static_cast<byte>(PCXRUNMARK + count));
        else if (value >= PCXRUNMARK)
            out.push_back(PCXRUNMARK + 1);
        out.push_back(value);
        std::memset(&row[i], 0, count);
        i += count;
    }
}

std::vector<byte> EncodePCX(std::span<const byte> pixels, int32_t width, int32_t height,
                            std::span<const byte> palette) {
    std::vector<byte> out;
    // A row of single bytes of 0xC0 and above codes to two bytes a pixel.
    out.reserve(PCXHEADERSIZE + 2 * size_t(width) * height + 1 + PALETTESIZE);
    out.push_back(10);  // manufacturer
    out.push_back(5);   // version
    out.push_back(1);   // run-length coding
    out.push_back(8);   // bits per pixel
    PutLE16(out, 0);
    PutLE16(out, 0);
    PutLE16(out, width - 1);
    PutLE16(out, height - 1);
    PutLE16(out, width);
    PutLE16(out, height);
    PutPalette(out, palette, 16);
    out.push_back(0);  // reserved
    out.push_back(1);  // colour planes
    PutLE16(out, width);
    // The fields above take 68 bytes; the pixel data must start at byte 128, so the rest is filled
    // with zeros.
    out.resize(PCXHEADERSIZE, 0);

    // A copy is needed because PutBytes destroys its input and `pixels` is read-only. Coding row
    // by row also keeps runs from crossing a row's end.
    std::vector<byte> row(width);
    for (int32_t y = 0; y < height; y++) {
        std::memcpy(row.data(), pixels.data() + size_t(y) * width, width);
        PutBytes(row, out);
    }
    // Readers look for this mark 769 bytes before the end of the file, so nothing may follow the
    // palette.
    out.push_back(PCXPALETTEMARK);
    PutPalette(out, palette, 256);
    return out;
}

std::vector<byte> EncodeLBM(std::span<const byte> pixels, int32_t width, int32_t height,
                            std::span<const byte> palette) {
    const uint32_t bodysize = uint32_t(width) * height;
    std::vector<byte> out;
    out.reserve(LBMHEADERBYTES + bodysize + 1);
    PutTag(out, "FORM");
    PutBE32(out, 0);  // set below
    PutTag(out, "PBM ");
    PutTag(out, "BMHD");
    PutBE32(out, 20);
    PutBE16(out, width);
    PutBE16(out, height);
    PutBE16(out, 0);
    PutBE16(out, 0);
    out.push_back(8);  // planes
    out.push_back(0);  // masking
    out.push_back(0);  // no compression
    out.push_back(0);
    PutBE16(out, 0);   // transparent colour
    out.push_back(0);  // aspect
    out.push_back(0);
    PutBE16(out, width);
    PutBE16(out, height);
    PutTag(out, "CMAP");
    PutBE32(out, PALETTESIZE);
    PutPalette(out, palette, 256);
    PutTag(out, "BODY");
    PutBE32(out, bodysize);
    out.insert(out.end(), pixels.begin(), pixels.begin() + bodysize);
    // IFF chunks are padded to an even length, and the pad byte is not part of the size in the
    // BODY header.
    if (bodysize & 1) out.push_back(0);
    // The size leaves out the FORM tag and the size field itself. A 320 x 200 picture gives 824 +
    // 64000 - 8 = 64816.
    const uint32_t formsize = uint32_t(out.size() - 8);
    for (int i = 0; i < 4; i++) out[4 + i] = static_cast<byte>(formsize >> (24 - 8 * i));
    return out;
}

// Tries the numbers from 0 and stops at the first name with no file behind it, leaving that name
// in `savename`.
void GetFileName(boolean saveLBM) {
    char path[PATH_BUFFER];
    for (int32_t i = 0; i < MAXSCREENSHOTS; i++) {
        std::snprintf(savename, sizeof(savename), saveLBM ? "zorv%04d.lbm" : "zorv%04d.pcx", i);
        GetPathFromEnvironment(path, VelmarPath, savename);
        if (!FileExists(path)) return;
    }
}

void WritePCX(const char* file, byte* source) {
    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    const std::vector<byte> bytes =
        EncodePCX({source, size_t(width) * height}, width, height, {origpal, PALETTESIZE});
    SaveFile(file, bytes.data(), int32_t(bytes.size()));
}

void WriteLBMfile(const char* filename, const byte* data, int32_t width, int32_t height) {
    const std::vector<byte> bytes =
        EncodeLBM({data, size_t(width) * height}, width, height, {origpal, PALETTESIZE});
    SaveFile(filename, bytes.data(), int32_t(bytes.size()));
}

void SaveScreen(boolean saveLBM) {
    const boolean oldhud = HUD;
    HUD = false;
    // A step of 0 draws the shot at full detail whatever the player's setting; the setting is put
    // back right after the redraw.
    doublestep = 0;
    const byte* source = displayofs;
    // In a menu the displayed page is taken as it is, since a redraw would show the level without
    // the menu.
    if (!inhmenu) {
        ThreeDRefresh();
        source = bufferofs;
    }
    doublestep = 2 - DetailLevel;

    const int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    std::vector<byte> buffer(size_t(width) * height);
    if (StretchScreen) {
        // The page holds a 320 x 200 picture that the flip scaled up: save what was shown.
        const platform::Surface shown = platform::Screen();
        // Copied row by row because the surface's pitch may differ from its width. The smaller of
        // the two sizes is used, and what the surface does not cover stays 0.
        for (int32_t y = 0; y < height && y < shown.height; y++)
            std::memcpy(&buffer[size_t(y) * width], shown.pixels + size_t(y) * shown.pitch,
                        std::min(width, shown.width));
    } else {
        std::memcpy(buffer.data(), source, buffer.size());
    }
    GetFileName(saveLBM);
    char path[PATH_BUFFER];
    GetPathFromEnvironment(path, VelmarPath, savename);
    if (saveLBM) {
        WriteLBMfile(path, buffer.data(), width, height);
        WaitWhileHeld(sc_Alt, sc_V);
    } else {
        WritePCX(path, buffer.data());
        WaitWhileHeld(sc_Alt, sc_C);
    }
    HUD = oldhud;
}

}  // namespace zorv
