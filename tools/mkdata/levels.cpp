// The level files: every map source in data/levels/campaign/ goes into VESPRIN.ZVL and every
// one in data/levels/battle/ into VESPRIN.ZVC, each in the slot its source names.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "generators.h"
#include "maps/map_compiler.h"

namespace zorv::mkdata {
namespace {

namespace fs = std::filesystem;

// Sources are read and compiled one by one into `levels`, then packed and written in one go, so a
// bad map ends the run before this level file is touched.
void WriteLevelFile(const fs::path& sources, const std::string& out, bool battle) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(sources, error)) {
        if (entry.path().extension() == ".map") files.push_back(entry.path());
    }
    // A directory that cannot be opened yields an end iterator, so the loop above runs zero times
    // and the failure shows up here.
    if (error) Fatal("Cannot read " + sources.string() + ": " + error.message());
    // Directory iteration has no set order; sorting makes the order of compiling, and thus which
    // bad map is reported first, the same on each run.
    std::sort(files.begin(), files.end());

    std::vector<maps::CompiledMap> levels(files.size());
    std::string message;
    for (size_t i = 0; i < files.size(); ++i) {
        std::ifstream in(files[i], std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) Fatal("Cannot read " + files[i].string());
        if (!maps::CompileMap(text.str(), files[i].string(), levels[i], message)) Fatal(message);
    }
    Bytes bytes;
    if (!maps::LevelFileBytes(levels, battle, bytes, message)) {
        Fatal(sources.string() + ": " + message);
    }
    WriteFile(out, bytes);
}

}  // namespace

void WriteLevels(const Paths& paths) {
    const fs::path levels = fs::path(paths.source) / "levels";
    WriteLevelFile(levels / "campaign", paths.out + "/VESPRIN.ZVL", false);
    WriteLevelFile(levels / "battle", paths.out + "/VESPRIN.ZVC", true);
}

}  // namespace zorv::mkdata
