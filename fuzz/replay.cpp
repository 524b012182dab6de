// Replays kept inputs through a fuzzing target without the fuzzer: each argument is a file or a
// folder of files, fed to the target one at a time. A fault ends the program as it would end
// the fuzzer; an input that the game refuses with a clear error passes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    std::printf("%s\n", file.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    // The target works in a folder of its own.
    std::vector<std::filesystem::path> args;
    for (int i = 1; i < argc; i++) args.push_back(std::filesystem::absolute(argv[i]));
    zorv::fuzz::showerrors = true;
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    for (const std::filesystem::path& arg : args) {
        if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) Replay(file), inputs++;
        } else {
            Replay(arg);
            inputs++;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return 0;
}
