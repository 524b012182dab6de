// The script tokenizer: words separated by blanks and line ends, with ";" comments, over one
// text buffer at a time, and a second mode that reads the rest of a line as one string. The
// settings files, the movie scripts and the fatal-error printer read their text through it.
#pragma once

#include <cstdint>

namespace zorv {

constexpr int32_t MAXTOKEN = 128;
constexpr int32_t MAXNAME = 256;
constexpr int32_t MAXSCRIPTNAME = 512;

// The current script. Code that parses a buffer already in memory sets the three pointers,
// scriptline = 1 and clears endofscript and tokenready itself.
extern char* scriptbuffer;
extern char* script_p;     // read position
extern char* scriptend_p;  // one past the last byte
extern int32_t scriptline;
extern bool endofscript;
extern bool tokenready;  // the next read returns the last token again

extern char token[MAXTOKEN];                // the last word
extern char name[MAXNAME];                  // the last rest-of-line string
extern char scriptfilename[MAXSCRIPTNAME];  // named in error messages

// Loads a whole file as the current script (a static zone block the caller frees when done).
void LoadScriptFile(const char* filename);

// Reads the next word into token. With crossline false the word must stand on the current
// line, and a line end, comment or end of script before it is fatal.
void GetToken(bool crossline);
// Like GetToken, but reads from the first non-blank to the end of the line into name.
void GetTokenEOL(bool crossline);
void UnGetToken();
// True when another word (not a comment) follows on the current line; does not move.
bool TokenAvailable();

}  // namespace zorv
