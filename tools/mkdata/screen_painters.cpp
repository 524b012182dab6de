/*
 * Paints a catalogue picture into a bitmap of its listed size. PaintNamed is the one way in: it
 * letters captions and help lines itself and sends the rest through Paint, which picks a painter
 * by the kind of art and passes on the variant and text. Painters either draw on the blank bitmap,
 * leaving holes around the subject, or first replace it with a whole plate or landscape and draw
 * on that, so the replacement has to come before any detail. No state is kept between pictures;
 * later strokes cover earlier ones.
 */
#include "screen_pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "generators.h"
#include "glyphs.h"
#include "materials.h"
#include "palette.h"
#include "screen_art.h"
#include "synth.h"

namespace zorv::mkdata {
namespace {

constexpr int kScreenW = 320, kScreenH = 200;

// ----- painters of each kind of picture -----

uint8_t Ink() {
    // Slate's shade 15, the one dark used for shadows, eyes and outlines. Shades count from light
    // to dark, as DrawCursor shows by adding 4 on its unlit side.
    return RampColor(RampId::kSlate, 15);
}

// A digit 5 pixels wide and 14 tall (10 in the small look), with a shadow; holes round it.
void DrawDigit(Bitmap& b, int digit, std::string_view look) {
    // The look sets the colour, and small also the size; score and small name no ramp below and
    // stay gold. The glyph has 7 rows, shown once in the small look and twice over in the others,
    // through y / 2.
    const bool small = look == "small";
    RampId ramp = RampId::kGold;
    if (look == "time") ramp = RampId::kSteel;
    if (look == "lives") ramp = RampId::kRed;
    if (look == "kill") ramp = kUniformRamp;
    const int rows = small ? 7 : 14, top = small ? 1 : 1;
    // A negative digit asks for the minus sign: a bar two rows thick, on rows 7 and 8 of the tall
    // look, with its shadow below and a step to the right. It must leave before the glyph is
    // looked up, as '0' - 1 is the slash.
    if (digit < 0) {
        Rect(b, 1, top + rows / 2 - 1, 5, 2, RampColor(ramp, 3));
        Rect(b, 2, top + rows / 2 + 1, 5, 1, Ink());
        return;
    }
    const Glyph g = GlyphOf(Alphabet::kSmall, '0' + digit);
    const int x0 = (small ? 0 : 1) + (5 - g.columns) / 2;
    // The whole shadow goes down first, one pixel right and below, and the face is laid over it.
    // With 14 rows it ends on row 15, the last of a 16-row picture.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < g.columns; ++x) {
            if (!g.Pixel(x, small ? y : y / 2)) continue;
            b.At(x0 + x + 1, top + y + 1) = Ink();
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < g.columns; ++x) {
            // The shade runs from 1 to 7 at either height: with 14 rows the last gives 1 + 13 * 7
            // / 14 = 7 in whole numbers.
            if (g.Pixel(x, small ? y : y / 2))
                b.At(x0 + x, top + y) = RampColor(ramp, 1 + y * 7 / rows);
        }
    }
}

void DrawIcon(Bitmap& b, Art art, int v, bool view) {
    const float cx = b.width / 2.0f, cy = b.height / 2.0f;
    if (art == Art::kSegment) {
        constexpr RampId kColors[] = {RampId::kRed, RampId::kOrange, RampId::kGreen};
        const RampId ramp = v % 3 == 2 ? RampId::kOlive : kColors[v % 3];
        Inset(b, 1, 3, 6, 10, ramp, 0.8f, false, 40 + v);
        // Variants 3 to 5 repeat the colours of 0 to 2 through v % 3. The bounds below are those
        // of the Inset above, columns 1 to 6 and rows 3 to 12, and have to change with it.
        if (v >= 3) {  // in the view: no trough around it
            for (int y = 0; y < b.height; ++y) {
                for (int x = 0; x < b.width; ++x) {
                    if (x < 1 || x > 6 || y < 3 || y > 12) b.At(x, y) = kTransparent;
                }
            }
        }
        return;
    }
    if (art == Art::kKey) {
        constexpr RampId kColors[] = {RampId::kGold, RampId::kGrey, RampId::kSteel,
                                      RampId::kPurple};
        // Indexed without a check, so v must stay within 0 to 3, as the run of four keys does.
        const RampId ramp = kColors[v];
        Ball(b, cx, 5, 3.2f, ramp, 1);
        Rect(b, static_cast<int>(cx) - 0, 8, 2, 7, RampColor(ramp, 5));
        Rect(b, static_cast<int>(cx) + 2, 11, 2, 1, RampColor(ramp, 6));
        Rect(b, static_cast<int>(cx) + 2, 13, 2, 1, RampColor(ramp, 6));
        b.At(static_cast<int>(cx), 5) = Ink();
        return;
    }
    if (art == Art::kAmmo) {
        if (v == 0) {  // the endless supply: a brass loop
            for (int k = 0; k < 2; ++k) Ball(b, 7 + 10 * k, cy, 5.5f, RampId::kGold, 1);
            // The middle is overpainted after the ball: with holes in the view's copy, so that
            // what lies behind shows through, and with dark in the bar's.
            Ellipse(b, 7, cy, 2.5f, 2.5f, view ? kTransparent : Ink());
            Ellipse(b, 17, cy, 2.5f, 2.5f, view ? kTransparent : Ink());
            return;
        }
        if (v == 12) {  // a dog's paw
            Ball(b, cx, cy + 3, 5, RampId::kBrown, 2);
            for (int k = -1; k <= 1; ++k)
                Ball(b, cx + 5.0f * k, cy - 3 - (k == 0 ? 2 : 0), 2.4f, RampId::kBrown, 2);
            return;
        }
        // a rocket standing on its fins, its band coloured by the weapon
        constexpr RampId kBands[] = {RampId::kRed,  RampId::kOrange, RampId::kGreen,
                                     RampId::kGold, RampId::kPurple, RampId::kTeal,
                                     RampId::kBlue, RampId::kBrick,  RampId::kSky};
        // Weapons 3 to 11 give 0 to 8, a band of its own for each; 0 and 12 have left above.
        const RampId band = kBands[(v - 3) % std::size(kBands)];
        for (int y = 3; y < 14; ++y) {
            // The nose is two columns wide, the body four. Across the body the shades run 2, 5, 8,
            // 11, which rounds it with the light from the left.
            const int half = y < 5 ? 1 : 2;
            for (int x = 4 - half; x < 4 + half; ++x)
                b.At(x, y) = RampColor(y < 5 ? band : RampId::kSteel, 2 + (x - 4 + half) * 3);
        }
        Rect(b, 2, 7, 4, 2, RampColor(band, 4));
        Rect(b, 1, 12, 6, 2, RampColor(RampId::kSteel, 8));
        return;
    }
    if (art == Art::kPower) {
        switch (v) {
            case 0:  // god mode: a golden halo over a bright orb
                Ellipse(b, cx, 4, 6, 2, RampColor(RampId::kGold, 2));
                Ellipse(b, cx, 4, 4, 1, kTransparent);
                Ball(b, cx, 10, 4.5f, RampId::kGold, 0);
                break;
            case 1:  // dog mode: a paw
                Ball(b, cx, 11, 4, RampId::kBrown, 2);
                for (int k = -1; k <= 1; ++k)
                    Ball(b, cx + 4.0f * k, 5 - (k == 0 ? 1 : 0), 2, RampId::kBrown, 2);
                break;
            case 2:  // mercury: a winged boot
                Rect(b, 5, 4, 4, 8, RampColor(RampId::kTeal, 4));
                Rect(b, 5, 11, 8, 3, RampColor(RampId::kTeal, 6));
                Ellipse(b, 3, 6, 3, 1.5f, RampColor(RampId::kGrey, 2));
                break;
            case 3:  // elasto: a bouncing ball
                Ball(b, cx, cy, 6, RampId::kGreen, 1);
                break;
            case 4:  // shrooms: a spotted cap on a stalk
                Rect(b, 6, 8, 4, 6, RampColor(RampId::kTan, 3));
                Ball(b, cx, 7, 6, RampId::kRed, 2);
                for (int y = 8; y < 14; ++y)
                    Rect(b, 1, y, 14, 1, y < 9 ? kTransparent : b.At(1, y));
                Rect(b, 5, 3, 2, 2, RampColor(RampId::kGrey, 1));
                Rect(b, 9, 5, 2, 2, RampColor(RampId::kGrey, 1));
                break;
            case 5:  // gas mask
                Ball(b, cx, cy, 6, RampId::kOlive, 3);
                Ball(b, cx - 3, cy - 1, 2, RampId::kSky, 1);
                Ball(b, cx + 3, cy - 1, 2, RampId::kSky, 1);
                Ball(b, cx, cy + 4, 2, RampId::kSteel, 4);
                break;
            case 6:  // bullet-proof vest
                Inset(b, 3, 2, 10, 12, RampId::kSteel, 0.6f, false, 61);
                // Cuts the neck opening out of the plate, so it has to come after it.
                Rect(b, 7, 2, 2, 4, kTransparent);
                break;
            default:  // asbestos suit: a flame in a shield
                Inset(b, 3, 2, 10, 12, RampId::kOrange, 0.5f, false, 62);
                Ellipse(b, cx, 9, 2.5f, 3.5f, kFirstBright + 9);
                Ellipse(b, cx, 10, 1.2f, 2, kFirstBright + 7);
                break;
        }
    }
}

void DrawTopBar(Bitmap& b) {
    b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 2, 7);
    struct Field {
        int x, w, y = 0, h = 16;
    };
    // score, clock, keys, two icon slots, lives, Morveks
    constexpr Field kFields[] = {{3, 82},   {87, 62},  {151, 34},       {184, 16},
                                 {200, 16}, {287, 18}, {307, 13, 6, 10}};
    // Each trough is drawn a row in from the top and bottom of its field, 14 rows for a height of
    // 16 and 8 for the last. The x doubles as the seed, so no two troughs share one.
    for (const Field& f : kFields)
        Inset(b, f.x, f.y + 1, f.w, f.h - 2, RampId::kNight, 0.35f, true, f.x);
    for (int x = 0; x < b.width; x += 32) Ball(b, x + 1.5f, 1.5f, 1.2f, RampId::kGold, 1);
    Rect(b, 0, 15, b.width, 1, Ink());
}

// A plain plate: wider screens lay it side by side along the bottom and use it to fill the
// top bar beside the clock and score, and the health and ammunition bars lay their own troughs
// (the erase segments) wherever the screen puts them, so the plate carries no troughs or
// lettering of its own that would show in the wrong place.
void DrawBottomBar(Bitmap& b) {
    b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 2, 9);
    Rect(b, 0, 0, b.width, 1, RampColor(RampId::kSteel, 2));
}

void DrawLabel(Bitmap& b, std::string_view text, int variant) {
    if (variant == 1) {  // lettering alone, on nothing
        // Starts at double size and falls back to single when the text would leave less than a
        // column free at each side; single size is taken whatever the width.
        int scale = 2;
        while (scale > 1 && TextWidth(text, Alphabet::kSmall, scale) > b.width - 2) --scale;
        const int x = (b.width - TextWidth(text, Alphabet::kSmall, scale)) / 2;
        Write(b, text, x, (b.height - 7 * scale) / 2, Alphabet::kSmall, scale, RampId::kGold, 0, 8);
        return;
    }
    b = Plaque(b.width, b.height, RampId::kGold, 0.35f, false, b.height > 10 ? 2 : 1,
               static_cast<uint32_t>(b.width));
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t bar; (bar = text.find('|', start)) != std::string_view::npos; start = bar + 1)
        lines.emplace_back(text.substr(start, bar - start));
    // What follows the last bar is added outside the loop, so even a text without one gives a line
    // and the division below can't meet a zero.
    lines.emplace_back(text.substr(start));
    const int lineH = b.height / static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The larger alphabet needs a line of at least 10 rows and 2 columns free at each side.
        // DEMO on its 8-row plate gets the tiny one.
        const Alphabet a = lineH >= 10 && TextWidth(lines[i], Alphabet::kSmall) <= b.width - 4
                               ? Alphabet::kSmall
                               : Alphabet::kTiny;
        const int rows = AlphabetRows(a);
        // A line marked '<' stands at the left, to leave room for the digits drawn beside it.
        const bool left = !lines[i].empty() && lines[i][0] == '<';
        // The mark is taken off before measuring and writing, so it is not drawn: PAUSED|<EP gives
        // PAUSED centred and EP at column 6.
        if (left) lines[i].erase(0, 1);
        const int x = left ? 6 : (b.width - TextWidth(lines[i], a)) / 2;
        Write(b, lines[i], x, static_cast<int>(i) * lineH + (lineH - rows) / 2, a, 1,
              RampId::kNight, 2, 4, false);
    }
}

void DrawFragCell(Bitmap& b, int who, std::string_view look) {
    const RampId rim = look == "over"  ? RampId::kGold
                       : look == "neg" ? RampId::kRed
                                       : RampId::kSteel;
    b = Plaque(b.width, b.height, rim, 0.45f, false, 1, 31);
    Inset(b, 1, 1, 12, 14, RampId::kNight, 0.3f, true, 3);
    Inset(b, 13, 1, 18, 15, RampId::kNight, 0.3f, true, 5);
    Inset(b, 1, 16, 30, 7, RampId::kNight, 0.25f, true, 8);
    // A negative who leaves the face's trough empty, as for botpic0.
    if (who >= 0) Face(b, 1, 1, 12, 14, who, look == "neg");
}

void DrawPortrait(Bitmap& b, int who, bool grim, bool head, Form form) {
    // The width decides, not the art or text: another portrait 60 wide would get the name plate
    // too.
    if (b.width == 60) {  // the status bar's: a name plate and the face at its right
        b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 1, 50 + who);
        Inset(b, 1, 1, 43, 14, RampId::kNight, 0.3f, true, 51);
        Inset(b, 44, 0, 16, 16, RampId::kSky, 0.5f, true, 52);
        Face(b, 44, 0, 16, 16, who, grim);
        return;
    }
    if (head) {  // the head alone, to bounce about the screen
        // The box is a quarter taller than the picture, 80 rows for 64, which pushes the shoulders
        // toward and past the lower edge and lets the head fill the space.
        Face(b, 0, 0, b.width, b.height * 5 / 4, who, grim);
        return;
    }
    b = Landscape(b.width, b.height, Scene::kStone, 70 + who);
    Face(b, 0, 0, b.width, b.height, who, grim);
    if (form == Form::kPatch) {  // round the corners off so it sits on the screen as a cameo
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                const float dx = (x + 0.5f - b.width / 2.0f) / (b.width / 2.0f);
                const float dy = (y + 0.5f - b.height / 2.0f) / (b.height / 2.0f);
                // With fourth powers the outline is a rounded box and not an ellipse: the middle
                // of a side stays, while a corner, where both terms are close to 1, comes near 2
                // and is cut. Planar portraits skip this and stay square.
                if (dx * dx * dx * dx + dy * dy * dy * dy > 1) b.At(x, y) = kTransparent;
            }
        }
    }
}

void DrawWindow(Bitmap& b, int piece) {
    // pieces numbered as on a keypad's rows from the top: 1 2 3 / 4 5 6 / 7 8 9
    const int col = (piece - 1) % 3, row = (piece - 1) / 3;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Distance toward the outer side, 7 at the very edge, so the left and right pieces
            // mirror each other.
            const int ex = col == 0 ? 7 - x : col == 2 ? x : 4;
            const int ey = row == 0 ? 7 - y : row == 2 ? y : 4;
            // The larger of the two bends the frame round the corner pieces; a side piece heeds
            // just its own outer edge. Piece 1 at x = 0, y = 5 has 7 and 2, so 7.
            const int edge = std::max(col == 1 ? 0 : ex, row == 1 ? 0 : ey);
            // The outermost two pixels are dark, the next two lighter at 6 and 7, the rest 9;
            // piece 5, the centre, is a flat 12.
            const int shade = edge >= 6 ? 13 : edge >= 4 ? 2 + edge : 9;
            b.At(x, y) = RampColor(RampId::kGold, (col == 1 && row == 1) ? 12 : shade);
        }
    }
}

void DrawPage(Bitmap& b, std::string_view text, int variant) {
    b = Bitmap(b.width, b.height);
    const int x0 = 24, y0 = 20, w = b.width - 48, h = b.height - 40;
    Paste(b, Plaque(w, h, RampId::kTan, 0.75f, false, 3, 90 + variant), x0, y0);
    int y = y0 + 10;
    size_t start = 0;
    bool first = true;
    // The test is <= because start passes the end by one after the last line. A text that ends in
    // a bar thereby gets one more, empty line, and the loop still stops.
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        const std::string_view line = text.substr(start, bar - start);
        const int scale = first ? 2 : 1;
        const int x = first ? (b.width - TextWidth(line, Alphabet::kSmall, 2)) / 2 : x0 + 12;
        Write(b, line, x, y, Alphabet::kSmall, scale, first ? RampId::kBrick : RampId::kBrown,
              first ? 4 : 9, first ? 9 : 13, false);
        // Nothing here wraps a line or stops at the plate's foot, so the text's own bars must keep
        // it inside; the help page puts its last line at row 158 of a plate that ends at 180.
        y += first ? 18 : line.empty() ? 5 : 10;  // a blank line only parts paragraphs
        first = false;
        start = bar + 1;
    }
}

void DrawEmblem(Bitmap& b, int variant) {
    const float cx = b.width / 2.0f, cy = b.height / 2.0f,
                r = std::min(b.width, b.height) / 2.0f - 1;
    constexpr RampId kColors[] = {RampId::kGold,   RampId::kGold,  RampId::kTeal,
                                  RampId::kPurple, RampId::kGreen, RampId::kRed};
    const RampId ramp = kColors[variant % std::size(kColors)];
    if (variant == 5) {  // the sack the boss is carried off in
        Ball(b, cx, cy + 3, r * 0.9f, RampId::kBrown, 3);
        Rect(b, static_cast<int>(cx) - 3, 2, 6, 6, RampColor(RampId::kBrown, 8));
        return;
    }
    Ball(b, cx, cy, r, ramp, 1);
    // At 12 by 8 the radius is 3 and the ball stays plain; at 40 by 40 it is 19 and there is room
    // for a face.
    if (r >= 5) {  // the morvek's face: two eyes and a grin
        Ball(b, cx - r * 0.35f, cy - r * 0.2f, r * 0.18f, RampId::kNight, 0);
        Ball(b, cx + r * 0.35f, cy - r * 0.2f, r * 0.18f, RampId::kNight, 0);
        for (int x = static_cast<int>(cx - r * 0.45f); x <= cx + r * 0.45f; ++x) {
            const float t = (x - cx) / (r * 0.45f);
            // y grows downward, so the middle, at 0.45 r, lies lower than the ends at 0.30 r, and
            // the mouth smiles. For r = 19 in a 40-pixel picture that is row 28 against 25.
            const int y = static_cast<int>(cy + r * (0.45f - 0.15f * t * t));
            if (y >= 0 && y < b.height) b.At(x, y) = Ink();
        }
    }
}

void DrawCursor(Bitmap& b, int frame) {
    // a brass gem that turns: its width narrows and widens through the frames
    const float turn = std::abs(std::cos(frame * 3.14159f / 8)) * 0.8f + 0.2f;
    // The turn factor above goes from 1 at frame 0 to 0.2 at frame 4 and back to 1 at frame 8; the
    // 0.2 also keeps the division by r * turn off zero.
    const float c = b.width / 2.0f, r = b.width / 2.0f - 1;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const float dx = std::abs(x + 0.5f - c) / (r * turn), dy = std::abs(y + 0.5f - c) / r;
            if (dx + dy > 1) continue;
            // The light changes sides at frame 4, when the gem is at its narrowest.
            const bool lit = (x + 0.5f - c) * (frame < 4 ? 1 : -1) < 0;
            b.At(x, y) = RampColor(RampId::kGold, static_cast<int>((dx + dy) * 8) + (lit ? 0 : 4));
        }
    }
}

// Drawn from back to front: ground shadow, legs, body, arms, face. The clothes keep to
// kUniformRamp, the ramp that the colour maps change, and who % 3 makes the body's half-width 10,
// 11 or 12.
void DrawFigure(Bitmap& b, int who) {
    const float cx = b.width / 2.0f;
    const int stance = who % 3;
    Ellipse(b, cx, b.height - 2.0f, b.width * 0.35f, 2, RampColor(RampId::kSlate, 13));
    for (int leg = -1; leg <= 1; leg += 2)
        Rect(b, static_cast<int>(cx + leg * 5 - 2), 38, 5, 24,
             RampColor(kUniformRamp, leg < 0 ? 6 : 9));
    Ellipse(b, cx, 30, 10 + stance, 13, RampColor(kUniformRamp, 5));
    Ellipse(b, cx - 3, 26, 5, 8, RampColor(kUniformRamp, 2));
    for (int arm = -1; arm <= 1; arm += 2)
        Rect(b, static_cast<int>(cx + arm * 12 - 2), 20, 4, 18,
             RampColor(kUniformRamp, arm < 0 ? 4 : 8));
    Face(b, static_cast<int>(cx) - 8, 2, 16, 18, who);
}

void DrawBoard(Bitmap& b) {
    // dark planks laid across, in a bevelled frame with brass studs at the corners
    Canvas tile(64, 64);
    PaintMaterial(tile,
                  {Pattern::kPlanks, RampId::kBrown, RampId::kSlate, 0.3f, 4, 1, Decor::kNone, 17});
    const Bitmap planks = tile.Render();
    Canvas frame(b.width, b.height);
    frame.Plate(0, 0, b.width, b.height, RampId::kBrown, 0.3f, 2, 3);
    for (int x : {4, b.width - 5}) {
        for (int y : {4, b.height - 5}) frame.Stud(x, y, 2.2f, RampId::kGold, 0.7f, 1.5f);
    }
    const Bitmap rim = frame.Render(0.3f);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            // The frame shows 4 pixels wide along the sides, but its corners keep 8 by 8 so that
            // the planks don't cover the studs.
            const bool corner = (x < 8 || x >= b.width - 8) && (y < 8 || y >= b.height - 8);
            const bool inside = !corner && x > 3 && y > 3 && x < b.width - 4 && y < b.height - 4;
            // Each repeat across is moved 7 rows further than the one before, so that the tile
            // doesn't line up with itself every 64 columns: at x = 130 the shift is 14.
            const uint8_t wood = planks.At(x % 64, (y + 7 * (x / 64)) % 64);
            const Ramp brown = kRamps[static_cast<int>(RampId::kBrown)];
            // Works on colour numbers: those inside the brown ramp go 4 shades darker, held at 15
            // so they don't run past its end, and others, such as slate, pass unchanged.
            const bool isBrown = wood >= brown.first && wood < brown.first + brown.count;
            b.At(x, y) =
                inside
                    ? (isBrown ? RampColor(RampId::kBrown, std::min(15, (wood - brown.first) + 4))
                               : wood)
                    : rim.At(x, y);
        }
    }
}

void DrawLoadingBar(Bitmap& b) {
    // The layout is fixed for 264 by 18: the two troughs take rows 6 to 10 and 11 to 15 and end at
    // column 240, clear of the words that start at 244.
    b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 2, 44);
    Inset(b, 7, 6, 234, 5, RampId::kNight, 0.25f, true, 45);
    Inset(b, 7, 11, 234, 5, RampId::kNight, 0.25f, true, 46);
    Write(b, "MEM", 246, 6, Alphabet::kTiny, 1, RampId::kGold, 2, 5, false);
    Write(b, "LOAD", 244, 12, Alphabet::kTiny, 1, RampId::kGold, 2, 5, false);
}

void DrawHat(Bitmap& b, int which) {
    switch (which) {
        case 0:  // a broad straw hat
            Ellipse(b, 24, 24, 22, 5, RampColor(RampId::kGold, 6));
            Ball(b, 24, 17, 9, RampId::kGold, 3);
            Rect(b, 14, 20, 20, 2, RampColor(RampId::kRed, 5));
            break;
        case 1:  // a striped flag on a pole
            Rect(b, 4, 2, 2, 30, RampColor(RampId::kBrown, 6));
            for (int s = 0; s < 6; ++s)
                Rect(b, 6, 3 + 3 * s, 36, 3,
                     RampColor(s % 2 ? RampId::kGrey : RampId::kRed, s % 2 ? 1 : 4));
            Rect(b, 6, 3, 14, 9, RampColor(RampId::kBlue, 6));
            break;
        case 2:  // a pointed witch's hat
            Ellipse(b, 24, 27, 20, 4, RampColor(RampId::kSlate, 13));
            // The cone widens by a pixel on each side every third row, from 1 wide at row 2 to 17
            // at row 26.
            for (int y = 2; y < 27; ++y)
                Rect(b, 24 - (y - 2) / 3, y, 2 * ((y - 2) / 3) + 1, 1,
                     RampColor(RampId::kPurple, 13 - y / 6));
            Rect(b, 17, 22, 15, 2, RampColor(RampId::kOrange, 4));
            break;
        case 3:  // a basket of painted eggs
            Ellipse(b, 24, 24, 16, 7, RampColor(RampId::kBrown, 6));
            Ball(b, 17, 16, 5, RampId::kSky, 2);
            Ball(b, 26, 14, 5, RampId::kPurple, 3);
            Ball(b, 33, 17, 5, RampId::kGreen, 3);
            break;
        default:  // a red hat with white fur
            for (int y = 4; y < 26; ++y)
                Rect(b, 12 + (y - 4) / 3, y, 24 - 2 * ((y - 4) / 3) + 8, 1,
                     RampColor(RampId::kRed, 3 + y / 8));
            Rect(b, 8, 24, 34, 5, RampColor(RampId::kGrey, 1));
            Ball(b, 40, 8, 3.5f, RampId::kGrey, 0);
            break;
    }
}

void DrawDifficulty(Bitmap& b, int v) {
    b = Plaque(b.width, b.height, RampId::kBrown, 0.4f, false, 2, 80 + v);
    const int skulls = v % 4 + 1;
    for (int k = 0; k < skulls; ++k) {
        // Spreads the row about the middle, 10 apart: four skulls on 48 columns stand at 9, 19, 29
        // and 39.
        const float x = b.width / 2.0f + (k - (skulls - 1) / 2.0f) * 10;
        Ball(b, x, 11, 4, v / 4 == 2 ? RampId::kRed : RampId::kGrey, 1);
        Rect(b, static_cast<int>(x) - 2, 10, 1, 2, Ink());
        Rect(b, static_cast<int>(x) + 1, 10, 1, 2, Ink());
        Rect(b, static_cast<int>(x) - 1, 15, 3, 3, RampColor(RampId::kGrey, 5));
    }
}

void DrawMessageFrame(Bitmap& b) {
    const int w = b.width, h = b.height;
    b = Bitmap(w, h);
    // From 300 wide the frame has a thick rim and an open middle that shows what is behind; a
    // smaller one is a filled panel. The 320 by 200 frame leaves 292 by 172 open.
    const int rim = w >= 300 ? 14 : 6;
    Paste(b, Plaque(w, h, RampId::kGold, 0.45f, false, 3, 99), 0, 0);
    for (int y = rim; y < h - rim; ++y) {
        for (int x = rim; x < w - rim; ++x)
            b.At(x, y) = w >= 300 ? kTransparent : RampColor(RampId::kNight, 3);
    }
}

void DrawLogo(Bitmap& b, std::string_view text, int variant) {
    // Takes the largest size up to 6 that leaves 4 columns free at each side, room for the rim,
    // which reaches 3 pixels past the letters.
    int scale = 6;
    while (scale > 1 && TextWidth(text, Alphabet::kSmall, scale) > b.width - 8) --scale;
    const int tw = TextWidth(text, Alphabet::kSmall, scale), x = (b.width - tw) / 2;
    const int y = (b.height - 7 * scale) / 2;
    const Lettering l = Letter(text, Alphabet::kSmall, scale);
    const RampId ramp = variant == 0 ? RampId::kGold : RampId::kTeal;
    for (int d = 3; d >= 1; --d) {  // a dark rim, then the lit face
        for (int ly = 0; ly < l.height; ++ly) {
            for (int lx = 0; lx < l.width; ++lx) {
                if (!l.At(lx, ly)) continue;
                for (int oy = -1; oy <= d; ++oy) {
                    for (int ox = -1; ox <= d; ++ox) {
                        const int px = x + lx + ox, py = y + ly + oy;
                        if (px >= 0 && py >= 0 && px < b.width && py < b.height &&
                            b.At(px, py) == kTransparent)
                            b.At(px, py) = d == 1 ? RampColor(ramp, 12) : Ink();
                    }
                }
            }
        }
    }
    // The face has to follow the rim, which has spread over the letters' own pixels too.
    for (int ly = 0; ly < l.height; ++ly) {
        for (int lx = 0; lx < l.width; ++lx) {
            if (!l.At(lx, ly)) continue;
            // A letter pixel with nothing to its left or above catches the light and gets shade 0;
            // the rest go from 2 at the top to 9 at the foot.
            const bool edge = !l.At(lx - 1, ly) || !l.At(lx, ly - 1);
            b.At(x + lx, y + ly) = RampColor(ramp, edge ? 0 : 2 + ly * 8 / l.height);
        }
    }
}

void DrawScene(Bitmap& b, Scene scene, std::string_view title, uint32_t seed) {
    b = Landscape(b.width, b.height, scene, seed);
    if (!title.empty()) {
        const int x = (b.width - TextWidth(title, Alphabet::kSmall, 3)) / 2;
        Write(b, title, x, b.height / 8, Alphabet::kSmall, 3, RampId::kGold, 0, 7);
    }
}

Bitmap Paint(const Picture& p, const std::string& name) {
    Bitmap b(p.width, p.height);
    const std::string_view text = p.text;
    // Taken from name and not p.name, which the pictures of a run share. Scenes of one kind, such
    // as epi12 and binosee, can so differ, and renaming a scene changes its seed.
    const uint32_t seed = SeedOf(name) & 0xFFFF;
    switch (p.art) {
        case Art::kTopBar:
            DrawTopBar(b);
            break;
        case Art::kBottomBar:
            DrawBottomBar(b);
            break;
        case Art::kTrough:
            b = Plaque(b.width, b.height, RampId::kSteel, 0.45f, false, 1, 3);
            Inset(b, 0, 1, b.width, b.height - 2, RampId::kNight, 0.35f, true, 4);
            break;
        case Art::kDigit:
            DrawDigit(b, p.variant, text);
            break;
        case Art::kSegment:
        case Art::kKey:
        case Art::kAmmo:
        case Art::kPower:
            DrawIcon(b, p.art, p.variant, text == "v");
            break;
        case Art::kPortrait:
            DrawPortrait(b, p.variant, text == "grim", text == "head", p.form);
            break;
        case Art::kFragCell:
            DrawFragCell(b, p.variant, text);
            break;
        case Art::kLabel:
            DrawLabel(b, text, p.variant);
            break;
        case Art::kTallyBar:
            b = Plaque(b.width, b.height, RampId::kNight, 0.4f, false, 2, 12);
            Rect(b, 0, b.height - 1, b.width, 1, RampColor(RampId::kGold, 4));
            break;
        case Art::kTile: {
            b = Landscape(64, 64, Scene::kStone, 21);
            // Reads the wall's colour numbers as shades and moves them into grey: 1 gives shade 4,
            // and from 12 up they are held at 15.
            for (uint8_t& c : b.pixels)
                c = RampColor(RampId::kGrey, std::min(15, (c - 1) * 16 / 15 + 4));
            break;
        }
        case Art::kWindow:
            DrawWindow(b, p.variant);
            break;
        case Art::kScene:
            DrawScene(b, static_cast<Scene>(p.variant), text, seed);
            break;
        case Art::kPage:
            DrawPage(b, text, p.variant);
            break;
        case Art::kCursor:
            DrawCursor(b, p.variant);
            break;
        case Art::kButton:
            Ball(b, 8, 8, 6.5f, RampId::kSteel, 2);
            Ball(b, 8, 8, 4, p.variant ? RampId::kGreen : RampId::kSlate, p.variant ? 0 : 8);
            break;
        case Art::kKnob:
            b = Plaque(b.width, b.height, p.variant == 2 ? RampId::kRed : RampId::kGold, 0.6f,
                       false, 2, 13);
            break;
        case Art::kEmblem:
            DrawEmblem(b, p.variant);
            break;
        case Art::kLogo:
            DrawLogo(b, text, p.variant);
            break;
        case Art::kHat:
            DrawHat(b, p.variant);
            break;
        case Art::kLoadingBar:
            DrawLoadingBar(b);
            break;
        case Art::kLed:
            Rect(b, 0, 0, 3, 3, p.variant ? kFirstBright + 4 : kFirstBright + 1);
            // The fourth column is dark, so lights set side by side stay apart.
            Rect(b, 3, 0, 1, 3, RampColor(RampId::kNight, 4));
            break;
        case Art::kDifficulty:
            DrawDifficulty(b, p.variant);
            break;
        case Art::kFigure:
            DrawFigure(b, p.variant);
            break;
        case Art::kMessageFrame:
            DrawMessageFrame(b);
            break;
        case Art::kBoardTexture:
            DrawBoard(b);
            break;
        case Art::kCaption:
        case Art::kHelpLine:
        // Captions and help lines are answered in PaintNamed before they get here; kNone leaves
        // the bitmap as it was made.
        case Art::kNone:
            break;
    }
    // A full-screen background is drawn opaque: no hole may show what was there before.
    if (p.form == Form::kPatch && p.width == kScreenW && p.height == kScreenH &&
        p.art == Art::kScene) {
        // Colour 0 takes the place of the hole. Smaller scenes and other arts keep theirs.
        for (uint8_t& c : b.pixels) c = c == kTransparent ? 0 : c;
    }
    return b;
}

}  // namespace

Bitmap PaintNamed(const std::string& name, const Picture& p) {
    if (p.art == Art::kCaption) {
        Bitmap b(p.width, p.height);
        // Here the variant is the lettering's scale, and the intensity falls from 21 at the top to
        // 13 at the foot.
        WriteIntensity(b, p.text, 0, 0, Alphabet::kSmall, p.variant, 21, 13);
        return b;
    }
    if (p.art == Art::kHelpLine) {
        Bitmap b(p.width, p.height);
        const int left = p.variant;  // columns kept clear at the left
        // Centres in what is left of the row: with 88 kept clear and a text 100 wide, 88 + (280 -
        // 88 - 100) / 2 = 134.
        const int x = left + (b.width - left - TextWidth(p.text, Alphabet::kSmall)) / 2;
        Write(b, p.text, x, 0, Alphabet::kSmall, 1, RampId::kGold, 1, 7);
        return b;
    }
    return Paint(p, name);
}

}  // namespace zorv::mkdata
