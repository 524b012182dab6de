/*
 * Measures and draws text with two kinds of font: proportional glyphs, whose pixels are copied as
 * they are, and intensity glyphs, whose pixels are shaded through intensitytable by fontcolor. The
 * printing functions split a private copy of the text into lines, place each line from PrintX,
 * PrintY or the window, and hand it to the draw hook, which draws at px and py. Glyph drawing
 * advances px, and some callers rely on that to find where the text ended. The globals are shared
 * by all of these functions, and CurrentFont or IFont must be set before the matching text is
 * measured or drawn.
 */
#include "gfx/text.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "base/converters.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/video.h"

namespace zorv {

font_t* CurrentFont = nullptr;
cfont_t* IFont = nullptr;
int32_t WindowX = 0, WindowY = 0, WindowW = 0, WindowH = 0;
int32_t PrintX = 0, PrintY = 0;
int32_t px = 0, py = 0;
int32_t fontcolor = 0;
int32_t oldfontcolor = 0;
boolean highlight = false;
// A replacement pair should agree on the font: US_Print and US_CPrintLine advance by what the
// measuring hook reports, not by what the draw hook covered.
MeasureStringHook USL_MeasureString = VW_MeasurePropString;
DrawStringHook USL_DrawString = VWB_DrawPropString;

namespace {

constexpr int32_t CELL = 8;  // the window frame's cell, in pixels
constexpr byte WINDOWFILL = 13;
constexpr int32_t NARROWSCREEN = 320;
// Text-mode colours of egacolor.
constexpr int32_t EGA_GREEN = 2;
constexpr int32_t EGA_RED = 4;
constexpr int32_t EGA_YELLOW = 14;

// A copy of a text, cut to MAXPRINTTEXT characters, split at its line breaks.
class TextCopy {
public:
    // `s` must not be null. The array has one element more than MAXPRINTTEXT, so the terminator
    // fits even after a cut. `next` points into this object's own array, so a copied TextCopy
    // would walk the text of the first one.
    explicit TextCopy(const char* s) {
        const size_t length = std::string_view(s).substr(0, MAXPRINTTEXT).size();
        std::copy_n(s, length, text.begin());
        text[length] = '\0';
        next = text.data();
    }
    // The next line, NUL-terminated in place; null after the last. `broken` tells whether a line
    // break ended it.
    const char* Line(bool& broken) {
        // An empty text still gives one empty line, and "a\n" gives "a" with `broken` set, then ""
        // without it. The returned pointer is valid only while the TextCopy lives.
        if (next == nullptr) return nullptr;
        char* line = next;
        char* end = line;
        while (*end != '\0' && *end != '\n') end++;
        broken = *end == '\n';
        next = broken ? end + 1 : nullptr;
        *end = '\0';
        return line;
    }

private:
    std::array<char, MAXPRINTTEXT + 1> text{};
    char* next = nullptr;
};

template <typename Font>
int32_t StringWidth(const char* s, const Font& font) {
    int32_t width = 0;
    for (; *s != '\0'; s++) width += GlyphWidth(font, *s);
    return width;
}

// One proportional glyph at (px, py), its columns clipped to the frame buffer.
void DrawPropChar(const font_t& font, char c) {
    // A glyph of zero width draws nothing and leaves px alone.
    const int32_t width = GlyphWidth(font, c);
    if (width == 0) return;
    const int32_t height = font.height;
    const byte* const columns = GlyphColumns(font, c);
    const FrameRect clip = ClipToFrame(px, py, width, height);
    const int32_t stride = linewidth;
    for (int32_t col = 0; col < clip.width; col++) {
        // Glyphs are stored column by column, `height` bytes each: in a font 10 high, row 3 of
        // column 2 is byte 23. The clipped-off columns and rows are skipped here in the source.
        const byte* src = columns + (clip.left + col) * height + clip.top;
        byte* dest = clip.origin + col;
        for (int32_t row = 0; row < clip.height; row++, dest += stride) {
            if (src[row] != 0) *dest = src[row];
        }
    }
    // Advances by the full width even when the glyph was clipped, so the following glyphs keep
    // their places.
    px += width;
}

// The colour is added to a multiple of 256 to index intensitytable; a value outside the range
// would read from another row or outside the table.
void CheckIntensityColor(int32_t color) {
    if (color < 0 || color > 255) Error("Intensity Color out of range");
}

// Each glyph pixel fills a scale x scale block.
int32_t IntensityScale() {
    return (iGLOBAL_SCREENWIDTH == NARROWSCREEN || StretchScreen) ? 1 : 2;
}

void DrawIntensityGlyph(const cfont_t& font, char c, int32_t color) {
    const int32_t width = GlyphWidth(font, c);
    if (width == 0) return;
    const int32_t height = font.height;
    const int32_t scale = IntensityScale();
    const byte* const columns = GlyphColumns(font, c);
    // Fixes the colour's column once, so that shades[pixel * 256] is the same entry as
    // intensitytable[pixel * 256 + color].
    const byte* const shades = intensitytable + color;
    const FrameRect clip = ClipToFrame(px, py, width * scale, height * scale);
    const int32_t stride = linewidth;
    for (int32_t col = 0; col < clip.width; col++) {
        // Clipping works in screen pixels, and the division turns them back into glyph pixels: at
        // scale 2, screen columns 4 and 5 both read glyph column 2. Dividing before multiplying by
        // the height keeps the address at the start of a column.
        const byte* src = columns + (clip.left + col) / scale * height;
        byte* dest = clip.origin + col;
        for (int32_t row = 0; row < clip.height; row++, dest += stride) {
            const byte pixel = src[(clip.top + row) / scale];
            if (pixel != INTENSITY_TRANSPARENT) *dest = shades[pixel * 256];
        }
    }
    px += width * scale;
}

int32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void EndHighlight() {
    fontcolor = oldfontcolor;
    highlight = false;
}

// Reads the escape after a backslash at s and applies it; returns how many characters after the
// backslash it used. An escape that means nothing uses none and leaves the colour as it is.
int32_t ApplyEscape(const char* s) {
    // The letters tested here are not hexadecimal digits, so the default case can take every digit
    // without a clash. At the end of the text s[0] is the terminator, which falls to the default
    // and uses nothing.
    switch (Upper(s[0])) {
        case 'N': {
            // s[1] is readable because s[0] is a letter; at worst it is the terminator, which is
            // no digit. Then only the N is used up and the colour stays.
            const int32_t digit = HexDigit(s[1]);
            if (digit < 0) return 1;
            // Setting both colours makes the change lasting: the end of a later highlight returns
            // to this colour.
            fontcolor = oldfontcolor = egacolor[digit];
            return 2;
        }
        case 'X':
            fontcolor = oldfontcolor = egacolor[EGA_RED];
            return 1;
        case 'Y':
            fontcolor = oldfontcolor = egacolor[EGA_YELLOW];
            return 1;
        case 'Z':
            fontcolor = oldfontcolor = egacolor[EGA_GREEN];
            return 1;
        case 'O':
            fontcolor = oldfontcolor;
            return 1;
        default: {
            const int32_t digit = HexDigit(s[0]);
            if (digit < 0) return 0;
            // Saves the current colour for EndHighlight, which DrawIString calls at the next space
            // or at the end of the text.
            oldfontcolor = fontcolor;
            highlight = true;
            fontcolor = egacolor[digit];
            return 1;
        }
    }
}

}  // namespace

void VW_MeasurePropString(const char* s, int32_t& width, int32_t& height) {
    width = StringWidth(s, *CurrentFont);
    height = CurrentFont->height;
}

void VW_MeasureIntensityPropString(const char* s, int32_t& width, int32_t& height) {
    VWL_MeasureIntensityString(s, width, height, *IFont);
}

void VWL_MeasureIntensityString(const char* s, int32_t& width, int32_t& height,
                                const cfont_t& font) {
    width = StringWidth(s, font);
    height = font.height;
}

void US_MeasureStr(int32_t& width, int32_t& height, const char* format, ...) {
    std::array<char, MAXPRINTTEXT + 1> text{};
    va_list args;
    va_start(args, format);
    // Formats into a buffer of the same size as TextCopy's, so the text is cut at the same length
    // as when it is printed.
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);

    width = height = 0;
    TextCopy copy(text.data());
    bool broken = false;
    // A trailing line break adds the height of one more, empty line.
    while (const char* line = copy.Line(broken)) {
        int32_t w = 0, h = 0;
        USL_MeasureString(line, w, h);
        width = std::max(width, w);
        height += h;
    }
}

void VW_DrawPropString(const char* s) {
    const font_t& font = *CurrentFont;
    for (; *s != '\0'; s++) DrawPropChar(font, *s);
}

void VWB_DrawPropString(const char* s) {
    // px moves while drawing, so the left edge is kept for the block. The block's corners are
    // inclusive, hence the - 1 on both.
    const int32_t x = px;
    VW_DrawPropString(s);
    VW_MarkUpdateBlock(x, py, px - 1, py + CurrentFont->height - 1);
}

void VW_DrawClippedString(int32_t x, int32_t y, const char* s) {
    px = x;
    py = y;
    VW_DrawPropString(s);
}

void US_ClippedPrint(int32_t x, int32_t y, const char* s) {
    TextCopy copy(s);
    bool broken = false;
    while (const char* line = copy.Line(broken)) {
        VW_DrawClippedString(x, y, line);
        y += CurrentFont->height;
    }
}

void US_Print(const char* s) {
    TextCopy copy(s);
    bool broken = false;
    while (const char* line = copy.Line(broken)) {
        int32_t w = 0, h = 0;
        USL_MeasureString(line, w, h);
        // Set again for every line, because the draw hook moves px.
        px = PrintX;
        py = PrintY;
        USL_DrawString(line);
        if (broken) {
            PrintX = WindowX;
            PrintY += h;
        } else {
            PrintX += w;
        }
    }
}

void US_BufPrint(const char* s) {
    const int32_t startx = PrintX;
    px = PrintX;
    // Only the start is taken from PrintX and PrintY. Without a measuring step, the final position
    // comes from px, so the draw hook must advance it.
    py = PrintY;
    TextCopy copy(s);
    bool broken = false;
    while (const char* line = copy.Line(broken)) {
        USL_DrawString(line);
        if (broken) {
            px = startx;
            py += CurrentFont->height;
        }
    }
    PrintX = px;
    PrintY = py;
}

void US_CPrintLine(const char* s) {
    int32_t w = 0, h = 0;
    USL_MeasureString(s, w, h);
    if (w > WindowW) Error("US_CPrintLine() - String exceeds width");
    px = WindowX + (WindowW - w) / 2;
    py = PrintY;
    USL_DrawString(s);
    PrintY += h;
}

void US_CPrint(const char* s) {
    TextCopy copy(s);
    bool broken = false;
    while (const char* line = copy.Line(broken)) US_CPrintLine(line);
}

void US_DrawWindow(int32_t x, int32_t y, int32_t w, int32_t h) {
    // Arguments are in cells, the window variables in pixels: x = 2 gives WindowX = 16. The frame
    // lies one cell outside this area on each side, so a window at cell 0 has its left or top
    // frame off the screen.
    WindowX = PrintX = x * CELL;
    WindowY = PrintY = y * CELL;
    WindowW = w * CELL;
    WindowH = h * CELL;

    auto piece = [](const char* name) {
        return W_CacheLumpName<pic_t>(name, PU_CACHE, Cvt_pic_t, 1);
    };
    const pic_t* const topleft = piece("window1");
    const pic_t* const top = piece("window2");
    const pic_t* const topright = piece("window3");
    const pic_t* const left = piece("window4");
    piece("window5");
    const pic_t* const right = piece("window6");
    const pic_t* const bottomleft = piece("window7");
    const pic_t* const bottom = piece("window8");
    const pic_t* const bottomright = piece("window9");

    const int32_t leftx = WindowX - CELL, rightx = WindowX + WindowW;
    const int32_t topy = WindowY - CELL, bottomy = WindowY + WindowH;
    VWB_Bar(WindowX, WindowY, WindowW, WindowH, WINDOWFILL);
    VWB_DrawPic(leftx, topy, topleft);
    VWB_DrawPic(rightx, topy, topright);
    VWB_DrawPic(leftx, bottomy, bottomleft);
    VWB_DrawPic(rightx, bottomy, bottomright);
    for (int32_t i = 0; i < w; i++) {
        VWB_DrawPic(WindowX + i * CELL, topy, top);
        VWB_DrawPic(WindowX + i * CELL, bottomy, bottom);
    }
    for (int32_t i = 0; i < h; i++) {
        VWB_DrawPic(leftx, WindowY + i * CELL, left);
        VWB_DrawPic(rightx, WindowY + i * CELL, right);
    }
}

void US_CenterWindow(int32_t w, int32_t h) {
    // At 640x480 the screen is 80 by 60 cells, so a window of 20 by 10 starts at cell (30, 25).
    US_DrawWindow((iGLOBAL_SCREENWIDTH / CELL - w) / 2, (iGLOBAL_SCREENHEIGHT / CELL - h) / 2, w,
                  h);
}

void DrawIntensityChar(char c) {
    CheckIntensityColor(fontcolor);
    DrawIntensityGlyph(*IFont, c, fontcolor);
}

void DrawIString(int32_t x, int32_t y, const char* s, int32_t flags) {
    px = x;
    py = y;
    // The raw path neither reads nor changes the highlight state.
    if ((flags & ISTRING_RAW) != 0) {
        for (; *s != '\0'; s++) DrawIntensityChar(*s);
        return;
    }
    while (*s != '\0') {
        const char c = *s++;
        if (c == '\\') {
            // Skips what the escape used. An unknown escape uses nothing, so its character is
            // drawn while the backslash is not.
            s += ApplyEscape(s);
        } else if (c == '`') {
            // A highlighted word keeps the current colour; the backquote only marks where the
            // colour returns.
            oldfontcolor = fontcolor;
            highlight = true;
        } else {
            // The colour returns before the space is drawn. In "\4Hi there" only "Hi" gets
            // egacolor[4].
            if (c == ' ' && highlight) EndHighlight();
            DrawIntensityChar(c);
        }
    }
    // Without this, a highlight on the last word would leak its colour into the next text drawn.
    if (highlight) EndHighlight();
}

void DrawIntensityString(int32_t x, int32_t y, const char* s, int32_t color) {
    // The colour stays in fontcolor after the call and affects later intensity text.
    fontcolor = color;
    px = x;
    py = y;
    for (; *s != '\0'; s++) DrawIntensityChar(*s);
}

byte GetIntensityColor(byte pixel) {
    CheckIntensityColor(fontcolor);
    return intensitytable[pixel * 256 + fontcolor];
}

}  // namespace zorv
