// The one way the program fails: Error reports a message and ends the process with status 1.
// Also the optional text logs, the command-line look-ups, the stub line of stand-in functions
// for devices that this machine does not have, and a few small helpers.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Formats into a 300-byte buffer, prints its words each followed by one blank, then where the
// player was, shuts the game down and exits with status 1. It needs neither the zones nor the
// level: it works from the first line of start-up on. A second error while reporting aborts.
[[noreturn]] void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
// When set, Error hands its message here before anything is shut down, and the hook must not
// return (a harness that feeds the game outside bytes throws back to itself).
extern void (*FatalErrorHook)(const char* message);

// Logs. Each write is dropped while its log is closed.
void SoftwareError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void MapDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void OpenSoftError();     // error.txt in the current directory
void StartupSoftError();  // the debug log is never opened
void OpenMapDebug();      // mapinfo.txt in VelmarPath
void ShutdownSoftError();

// The command line, kept by start-up for every later switch test.
extern int _argc;
extern char** _argv;
// Set by the QUIET switch: the start-up lines are not printed.
extern boolean quiet;

// The index (1 or more) of the first word equal to `check` case-blind once one leading
// non-letter is skipped, or 0.
int CheckParm(const char* check);
// The index in the null-terminated list `strings` of the first entry that the start of `parm`
// (leading non-letters skipped) matches case-blind, or -1.
int US_CheckParm(const char* parm, const char* const* strings);

// Updates the keyboard; Escape held ends the program with `abortstring`. Otherwise 0.
int AbortCheck(const char* abortstring);
// 1 if any of the first `length` bytes differ (NULs do not stop the comparison).
int StringsNotEqual(const char* s1, const char* s2, int length);
void ClearBuffer(void* buf, int size);
void UL_printf(const char* str);
void UL_ColorBox(int x, int y, int w, int h);
// Start-up found too little memory: prints the stub line and exits with status 1.
[[noreturn]] void UL_DisplayMemoryError(int32_t memneeded);
// Waits until a key is pressed and released; returns 0.
int dremlgetch();

// The stub line on standard error: "STUB: <function> at <module>, line <n>, thread <pid>".
// `module` may be a source path; its folders and extension are dropped.
void Stub(const char* function, const char* module, int line);

}  // namespace zorv

// Every stand-in function for a device of the old machine starts with this.
#define ZORV_STUB() ::zorv::Stub(__func__, __FILE__, __LINE__)
