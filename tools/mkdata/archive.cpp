/*
 * Keeps named lumps in memory and lays them out as one file: a 12-byte header, the lump data in
 * the order added, then a directory of 16 bytes a lump. Add settles the stored name, and Write
 * assembles the whole image before WriteFile touches the disk. Failures detected here end in
 * Fatal, which exits the process, so callers get no error to handle.
 */
#include "archive.h"

#include <cstdio>
#include <filesystem>

#include "generators.h"

namespace zorv::mkdata {
namespace {

constexpr int kNameLength = 8;
constexpr int kHeaderSize = 12;
constexpr int kDirectoryEntrySize = 16;

// The 8 bytes a name is stored and compared as.
std::string StoredName(std::string_view name) {
    std::string stored(name.substr(0, kNameLength));
    for (char& c : stored) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return stored;
}

void PutInt32(Bytes& out, int64_t value) {
    if (value < 0 || value > INT32_MAX) Fatal("The archive is too large for its 32-bit offsets");
    const auto v = static_cast<uint32_t>(value);
    // Lowest byte first, whatever the host's order: 258 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

}  // namespace

void Archive::Add(std::string_view name, Bytes data) {
    if (name.empty()) Fatal("A lump needs a name");
    std::string stored = StoredName(name);
    // Compares stored names, so two names that differ only after the eighth character collide.
    for (const Lump& lump : lumps_) {
        if (lump.name == stored) {
            Fatal("Two lumps named " + stored + ": lump " + std::to_string(&lump - lumps_.data()) +
                  " and the new " + std::string(name));
        }
    }
    lumps_.push_back({std::move(stored), std::move(data)});
}

void Archive::Write(const std::string& path) const {
    Bytes file;
    file.insert(file.end(), {'I', 'W', 'A', 'D'});
    PutInt32(file, Count());
    size_t total = kHeaderSize;
    for (const Lump& lump : lumps_) total += lump.data.size();
    // The directory follows the data: lumps of 5 and 3 bytes start at 12 and 17, and the directory
    // at 12 + 5 + 3 = 20.
    PutInt32(file, static_cast<int64_t>(total));
    file.reserve(total + lumps_.size() * kDirectoryEntrySize);

    std::vector<int64_t> positions;
    for (const Lump& lump : lumps_) {
        positions.push_back(static_cast<int64_t>(file.size()));
        file.insert(file.end(), lump.data.begin(), lump.data.end());
    }
    for (size_t i = 0; i < lumps_.size(); ++i) {
        PutInt32(file, positions[i]);
        PutInt32(file, static_cast<int64_t>(lumps_[i].data.size()));
        // Zero-filled, so a short name is padded; one of eight characters has no terminator.
        char name[kNameLength] = {};
        lumps_[i].name.copy(name, kNameLength);
        file.insert(file.end(), name, name + kNameLength);
    }
    WriteFile(path, file);
}

void WriteFile(const std::string& path, const Bytes& data) {
    // Written beside its place and renamed over it, so that a failed run leaves no half file.
    const std::string temporary = path + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr) Fatal("Cannot create " + temporary);
    const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose comes first so that the file is closed even after a short write, and because buffered
    // bytes may fail only then.
    if (std::fclose(f) != 0 || !written) {
        std::remove(temporary.c_str());
        Fatal("Cannot write " + temporary);
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) Fatal("Cannot rename " + temporary + " to " + path + ": " + error.message());
}

void Fatal(const std::string& message) {
    std::fprintf(stderr, "zorv_mkdata: %s\n", message.c_str());
    std::exit(1);
}

}  // namespace zorv::mkdata
