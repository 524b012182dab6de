// zorv_mkdata: makes the stand-in data set from the text sources.
//   zorv_mkdata --source DIR --out DIR [--sheets DIR]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "generators.h"

namespace zorv::mkdata {
namespace {

constexpr const char* kUsage = "usage: zorv_mkdata --source DIR --out DIR [--sheets DIR]\n";

int Run(int argc, char* argv[]) {
    Paths paths;
    std::string sheets;
    for (int i = 1; i < argc; ++i) {
        std::string* value = nullptr;
        // A matching name points `value` at the string that the next argument fills; for an
        // unknown word it stays null.
        if (std::strcmp(argv[i], "--source") == 0) value = &paths.source;
        if (std::strcmp(argv[i], "--out") == 0) value = &paths.out;
        if (std::strcmp(argv[i], "--sheets") == 0) value = &sheets;
        // The second test catches a known option at the very end, where `++i` would reach the null
        // pointer at argv[argc].
        if (value == nullptr || i + 1 == argc) {
            std::fputs(kUsage, stderr);
            // Status 2 marks wrong usage, while Fatal ends the run with status 1.
            return 2;
        }
        *value = argv[++i];
    }
    if (paths.source.empty() || paths.out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::error_code error;
    // A directory that already exists is no error. This comes before the writers below, which put
    // their files into it.
    std::filesystem::create_directories(paths.out, error);
    if (error) Fatal("Cannot create " + paths.out + ": " + error.message());

    const Archive archive = MakeArchive(paths);
    archive.Write(paths.out + "/VESPRIN.WAD");
    WriteLevels(paths);
    WriteTaunts(paths);
    WriteDemos(paths);
    if (!sheets.empty()) {
        std::filesystem::create_directories(sheets, error);
        if (error) Fatal("Cannot create " + sheets + ": " + error.message());
        WriteSheets(archive, sheets);
    }
    return 0;
}

}  // namespace
}  // namespace zorv::mkdata

int main(int argc, char* argv[]) {
    return zorv::mkdata::Run(argc, argv);
}
