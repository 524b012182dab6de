// Screenshots of the frame buffer: numbered PCX (version 5, run-length coded) and IFF PBM files
// in the home directory, both carrying the game palette.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"

namespace zorv {

// The name of the last screenshot taken.
extern char savename[13];

// An LBM file when `saveLBM` is set, else a PCX file.
void SaveScreen(boolean saveLBM);
// Puts the first free name, zorv0000 upwards, into savename.
void GetFileName(boolean saveLBM);
void WritePCX(const char* file, byte* source);
void WriteLBMfile(const char* filename, const byte* data, int32_t width, int32_t height);

// The whole files, from width x height palette indices and a six-bit palette of 768 bytes.
std::vector<byte> EncodePCX(std::span<const byte> pixels, int32_t width, int32_t height,
                            std::span<const byte> palette);
std::vector<byte> EncodeLBM(std::span<const byte> pixels, int32_t width, int32_t height,
                            std::span<const byte> palette);
// Codes one PCX row onto `out`.
void PutBytes(std::span<byte> row, std::vector<byte>& out);

}  // namespace zorv
