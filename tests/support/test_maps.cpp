/*
 * Compiles text maps and hands them on as a struct, as a level file or as the loaded game planes,
 * each step built on the one before.
 */
#include "support/test_maps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/test_archive.h"
#include "world/level_files.h"

namespace zorv::test {

maps::CompiledMap CompileTestMap(std::string_view source) {
    maps::CompiledMap map;
    std::string error;
    // The failure is recorded without stopping the test, so the caller still gets a map back.
    if (!maps::CompileMap(source, "test map", map, error)) ADD_FAILURE() << error;
    return map;
}

std::string WriteTestLevel(const std::string& path, std::string_view source, bool battle) {
    const maps::CompiledMap map = CompileTestMap(source);
    std::vector<uint8_t> bytes;
    std::string error;
    if (!maps::LevelFileBytes({&map, 1}, battle, bytes, error)) ADD_FAILURE() << error;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) ADD_FAILURE() << "cannot write " << path;
    return path;
}

void LoadTestMap(std::string_view source) {
    const TempDir dir;
    const std::string path = WriteTestLevel(dir.Path("TEST.ZVL"), source);
    // The source is compiled again only to learn its slot. The file must be read here, before
    // `dir` goes out of scope and deletes it.
    ReadZorvMap(path.c_str(), CompileTestMap(source).slot);
}

}  // namespace zorv::test
