/*
 * Edits one line of text by polling the keyboard until Enter or an allowed Escape ends the loop.
 * Field holds the place, limits and colour and sends its drawing to the menu buffer or the screen,
 * while the loop owns the text, the cursor index and the blink state. Each pass draws the field,
 * presents it and then applies at most one key. The caller must set CurrentFont beforehand, since
 * the field's height and its width limit are read from it.
 */
#include "menus/line_input.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "render/frame.h"

namespace zorv {

namespace {

constexpr int32_t kBlinkTics = 18;
// The value is above the range of a signed char, hence the explicit cast.
constexpr char kCursorChar = static_cast<char>(0x80);

int32_t Width(const std::string& s) {
    int32_t w = 0, h = 0;
    VW_MeasurePropString(s.c_str(), w, h);
    return w;
}

struct Field {
    int32_t x, y, maxwidth, color;
    bool masked;

    bool InMenu() const { return color == 0; }

    // Widths are measured on this string as well, so a masked field is limited by the width of its
    // asterisks and not of the hidden letters.
    std::string Shown(const std::string& text) const {
        return masked ? std::string(text.size(), '*') : text;
    }

    // Clears the whole field, not just the old text, so a shorter text leaves nothing behind. In
    // the menu buffer the rectangle is cut to end inside the buffer and skipped when nothing is
    // left of it; on the screen an unlimited field runs to column 320.
    void Erase() const {
        const int32_t h = CurrentFont->height;
        if (InMenu()) {
            const int32_t w = maxwidth > 0 ? maxwidth : MENUBUFWIDTH;
            const int32_t cw = std::min(w, MENUBUFWIDTH - 1 - x);
            const int32_t ch = std::min(h, MENUBUFHEIGHT - 1 - y);
            if (cw > 0 && ch > 0 && x >= 0 && y >= 0) EraseMenuBufRegion(x, y, cw, ch);
        } else {
            VWB_Bar(x, y, maxwidth > 0 ? maxwidth : 320 - x, h, color);
        }
    }

    void Text(int32_t at, const std::string& s) const {
        if (InMenu()) {
            DrawMenuBufPropString(at, y, s.c_str());
        } else {
            // The screen routine takes its position from the globals px and py, so they are set
            // before the call.
            px = at;
            py = y;
            VWB_DrawPropString(s.c_str());
        }
    }

    // The cursor is laid over the text at the width of the characters before it: with "ABC" and
    // cursor 2 it lands at x + Width("AB"). The cursor must lie between 0 and the text's length.
    void Draw(const std::string& text, int32_t cursor, bool showcursor) const {
        Erase();
        const std::string shown = Shown(text);
        Text(x, shown);
        if (showcursor) Text(x + Width(shown.substr(0, cursor)), std::string(1, kCursorChar));
    }

    void Present() const {
        if (InMenu())
            RefreshMenuBuf(0);
        else {
            VW_UpdateScreen();
            CalcTics();
        }
    }
};

boolean LineInput(int32_t x, int32_t y, char* buf, const char* def, boolean escok, int32_t maxchars,
                  int32_t maxwidth, int32_t color, bool masked) {
    const Field field{x, y, maxwidth, color, masked};
    // A null default starts an empty field. A long one is cut to the editor's limit and then to
    // maxchars, which keeps the later copy into buf within its size.
    std::string text = def ? std::string(def).substr(0, MAXLINEINPUT) : std::string();
    if (maxchars > 0 && static_cast<int32_t>(text.size()) > maxchars) text.resize(maxchars);
    int32_t cursor = static_cast<int32_t>(text.size());
    // Keys pressed before the field opened are dropped, so they are not taken as its first input.
    IN_ClearKeyboardQueue();
    IN_ClearKeysDown();

    bool redraw = true;
    bool shown = true;
    int32_t blinktime = GetTicCount();
    boolean result = false;
    for (;;) {
        // An edit or a cursor move restarts the blink with the cursor visible; otherwise it flips
        // every kBlinkTics.
        if (redraw) {
            shown = true;
            blinktime = GetTicCount();
            redraw = false;
        } else if (GetTicCount() - blinktime >= kBlinkTics) {
            shown = !shown;
            blinktime = GetTicCount();
        }
        field.Draw(text, cursor, shown);
        field.Present();
        // Drawn again without the cursor after presenting, so the cursor is on show but does not
        // stay in the buffer.
        field.Draw(text, cursor, false);

        IN_PumpEvents();
        const int32_t key = IN_InputUpdateKeyboard();
        // Without a key the loop still comes round to draw, which keeps the blink going.
        if (key == 0) continue;
        LastScan = key;
        const int32_t before = cursor;
        switch (key) {
            case sc_Escape:
                // When escape is not allowed the key is ignored and editing goes on; when it is,
                // buf is left untouched.
                if (!escok) break;
                MN_PlayMenuSnd(MENUSND_ESCAPE);
                field.Draw(text, cursor, false);
                field.Present();
                IN_ClearKeyboardQueue();
                return false;
            case sc_Return:
                // The extra byte is the terminating zero.
                std::memcpy(buf, text.c_str(), text.size() + 1);
                MN_PlayMenuSnd(MENUSND_SELECT);
                result = true;
                field.Draw(text, cursor, false);
                field.Present();
                IN_ClearKeyboardQueue();
                return result;
            case sc_BackSpace:
                if (cursor > 0) {
                    // Removes the character before the cursor: "ABC" with cursor 3 becomes "AB"
                    // with cursor 2. Setting redraw here also stops the check after the switch
                    // from playing the sound twice.
                    text.erase(--cursor, 1);
                    MN_PlayMenuSnd(MENUSND_MOVE);
                    redraw = true;
                }
                Keyboard[sc_BackSpace] = false;
                IN_ClearKeyboardQueue();
                break;
            case sc_Delete:
                if (cursor < static_cast<int32_t>(text.size())) {
                    text.erase(cursor, 1);
                    MN_PlayMenuSnd(MENUSND_MOVE);
                    redraw = true;
                }
                Keyboard[sc_Delete] = false;
                IN_ClearKeyboardQueue();
                break;
            // The movement keys only change the cursor; the check after the switch adds the sound
            // and the redraw.
            case sc_Home:
                cursor = 0;
                break;
            case sc_End:
                cursor = static_cast<int32_t>(text.size());
                break;
            case sc_LeftArrow:
                cursor = std::max(cursor - 1, 0);
                break;
            case sc_RightArrow:
                cursor = std::min(cursor + 1, static_cast<int32_t>(text.size()));
                break;
            // Listed so that they never reach the character tables below.
            case sc_UpArrow:
            case sc_DownArrow:
            case sc_PgUp:
            case sc_PgDn:
            case sc_Insert:
            case sc_Keypad5:
                break;
            default: {
                // The key indexes tables by scan code, so it must be inside their range.
                if (key <= 0 || key >= NumCodes) break;
                const bool shift = Keystate[sc_LShift] || Keystate[sc_RShift];
                const char c = shift ? ShiftedScanChars[key] : ScanChars[key];
                // Compared as unsigned, so characters from 0x80 up are not mistaken for negative
                // control codes.
                if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) break;
                const int32_t length = static_cast<int32_t>(text.size());
                const std::string next = text.substr(0, cursor) + c + text.substr(cursor);
                if (length >= MAXLINEINPUT || (maxchars > 0 && length >= maxchars)) break;
                // The text is measured before the new character goes in, with room kept for one
                // 'P' and a margin. With maxwidth 75 and a 'P' 5 wide, typing stops once the text
                // is 66 wide.
                if (maxwidth > 0 &&
                    Width(field.Shown(text)) + 2 >= maxwidth - GlyphWidth(*CurrentFont, 'P') - 2)
                    break;
                text = next;
                cursor++;
                for (int32_t i = 0; i < NumCodes; i++)
                    if (i != sc_LShift && i != sc_RShift) Keyboard[i] = false;
                MN_PlayMenuSnd(MENUSND_MOVE);
                redraw = true;
                break;
            }
        }
        // A move against either end leaves the cursor where it was, so it makes no sound and does
        // not restart the blink.
        if (cursor != before) {
            if (!redraw) MN_PlayMenuSnd(MENUSND_MOVE);
            redraw = true;
        }
    }
}

}  // namespace

boolean US_LineInput(int32_t x, int32_t y, char* buf, const char* def, boolean escok,
                     int32_t maxchars, int32_t maxwidth, int32_t color) {
    return LineInput(x, y, buf, def, escok, maxchars, maxwidth, color, false);
}

// The mask changes only what is drawn and measured; buf receives the real characters.
boolean US_lineinput(int32_t x, int32_t y, char* buf, const char* def, boolean escok,
                     int32_t maxchars, int32_t maxwidth, int32_t color) {
    return LineInput(x, y, buf, def, escok, maxchars, maxwidth, color, true);
}

}  // namespace zorv
