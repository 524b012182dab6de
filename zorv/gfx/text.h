// Printing text into the frame buffer: the print window and position, measuring and printing
// through replaceable hooks, clipped and centred printing, framed windows, and intensity text
// with colour escapes. Every glyph is clipped to the frame buffer.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "gfx/fonts.h"

namespace zorv {

extern font_t* CurrentFont;  // proportional font in use
extern cfont_t* IFont;       // intensity font in use

// The print window and the printing functions' position.
extern int32_t WindowX, WindowY, WindowW, WindowH;
extern int32_t PrintX, PrintY;
// Where the glyph drawers draw next.
extern int32_t px, py;

// The intensity colour (0 to 255) and the colour that a highlighted word returns to.
extern int32_t fontcolor;
extern int32_t oldfontcolor;
extern boolean highlight;

// The texts that the printing functions copy (and US_MeasureStr formats) are cut to this.
constexpr int32_t MAXPRINTTEXT = 299;

// DrawIString: draw every character, the escapes too.
constexpr int32_t ISTRING_RAW = 0x80;

using MeasureStringHook = void (*)(const char* s, int32_t& width, int32_t& height);
using DrawStringHook = void (*)(const char* s);
extern MeasureStringHook USL_MeasureString;  // VW_MeasurePropString unless replaced
extern DrawStringHook USL_DrawString;        // VWB_DrawPropString unless replaced

// Width: the sum of the glyph widths; height: the font's height.
void VW_MeasurePropString(const char* s, int32_t& width, int32_t& height);
void VW_MeasureIntensityPropString(const char* s, int32_t& width, int32_t& height);
void VWL_MeasureIntensityString(const char* s, int32_t& width, int32_t& height,
                                const cfont_t& font);
// Formats the text printf-style, then gives the widest line and the sum of the line heights.
void US_MeasureStr(int32_t& width, int32_t& height, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Draws CurrentFont's non-zero pixels at (px, py); px advances a column at a time.
void VW_DrawPropString(const char* s);
// The same, and marks the covered block for the next screen update.
void VWB_DrawPropString(const char* s);
void VW_DrawClippedString(int32_t x, int32_t y, const char* s);
// Line by line from (x, y), each line one font height lower.
void US_ClippedPrint(int32_t x, int32_t y, const char* s);

// Through the hooks at (PrintX, PrintY). A line break returns PrintX to WindowX and moves PrintY
// down a line's height; after the last line PrintX moves on by its width.
void US_Print(const char* s);
// Through the draw hook. A line break returns to the PrintX of the call and moves down a font
// height; afterwards PrintX and PrintY are where drawing stopped.
void US_BufPrint(const char* s);
// Each line centred in the window at PrintY, which then moves down a line; a line wider than
// the window is fatal.
void US_CPrintLine(const char* s);
void US_CPrint(const char* s);

// A framed window of 8-pixel cells; the print window and position become its inside.
void US_DrawWindow(int32_t x, int32_t y, int32_t w, int32_t h);
void US_CenterWindow(int32_t w, int32_t h);

// One IFont glyph at (px, py) in fontcolor; at a wide screen without stretching each pixel
// becomes a 2 x 2 block. A colour outside 0 to 255 is fatal.
void DrawIntensityChar(char c);
// Intensity text with the colour escapes (\N<hex>, \X, \Y, \Z, \O, \<hex>, `) from (x, y).
void DrawIString(int32_t x, int32_t y, const char* s, int32_t flags);
// Intensity text in one colour, which becomes fontcolor; no escapes.
void DrawIntensityString(int32_t x, int32_t y, const char* s, int32_t color);
byte GetIntensityColor(byte pixel);

}  // namespace zorv
