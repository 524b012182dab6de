// The pictures of the status bar, the menus, the tally and the screens between levels: their
// list in archive order, and the painter of each.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "picture.h"

namespace zorv::mkdata {

// How a picture is stored, which is what its drawer reads.
enum class Form : uint8_t {
    kPlanar,      // pic_t
    kPatch,       // patch_t, palette colours, holes where nothing is drawn
    kIntensity,   // patch_t whose pixels are intensities: a menu caption tinted by its state
    kColumns,     // lpic_t
    kCompressed,  // lbm_t
    kPalette,     // 768 bytes, 8 bits a component
    kBoard,       // the blank menu board: 8 header bytes, then 288 columns of 158 rows
    kMarker,      // a zero-length lump that bounds a group
};

enum class Art : uint8_t {
    kNone,
    kTopBar,
    kBottomBar,
    kTrough,
    kDigit,     // variant: the digit; text: its look
    kSegment,   // health segment, variant 0..2 low, middle, high; 3..5 the same in the view
    kKey,       // variant 0..3
    kAmmo,      // variant: weapon number 3..12, or 0 for the infinite icon; text "v" in view
    kPower,     // variant 0..7, in the order the status bar counts them
    kPortrait,  // variant: character; text "grim" for the losing look
    kFragCell,  // variant: character, or -1 blank; text: "over", "neg", "team"
    kLabel,     // text on a small brass plate
    kTallyBar,
    kTile,      // the background behind a reduced view
    kWindow,    // variant 1..9: the framed window's pieces, as on a keypad
    kScene,     // variant: a Scene; text: a title lettered across it
    kPage,      // a parchment page with lines of text (text: lines split by '|')
    kCaption,   // menu caption: intensities; variant: scale
    kHelpLine,  // one line of help text under the menu board
    kCursor,    // variant: frame 0..8; width gives the size
    kButton,    // variant 0 off, 1 on
    kKnob,
    kEmblem,  // the round emblem of the morveks; variant: its colour
    kLogo,    // the game's title lettering
    kHat,     // variant 0..4
    kLoadingBar,
    kLed,         // variant 0 memory, 1 progress
    kDifficulty,  // variant: (row * 4 + difficulty)
    kFigure,      // variant: character; a standing figure in the uniform colours
    kMessageFrame,
    kBoardTexture,
};

struct Picture {
    const char* name;
    Form form;
    int width, height;
    Art art;
    int variant = 0;
    const char* text = "";
};

// Every picture with its name, in the archive's order.
std::vector<std::pair<std::string, Picture>> AllPictures();

// The picture drawn: `name` tells the numbered members of a run apart.
Bitmap PaintNamed(const std::string& name, const Picture& p);

}  // namespace zorv::mkdata
