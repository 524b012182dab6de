// The stand-in data set's archive under construction: lumps in the order they are added,
// written out as an archive file. Each generator appends its own lumps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::mkdata {

using Bytes = std::vector<uint8_t>;

struct Lump {
    std::string name;  // at most 8 characters, stored upper case
    Bytes data;
};

class Archive {
public:
    // Refuses (fatal, naming both) a second lump whose name matches on 8 characters, case-blind.
    void Add(std::string_view name, Bytes data);
    // A zero-length lump that bounds a group.
    void Marker(std::string_view name) { Add(name, {}); }
    int Count() const { return static_cast<int>(lumps_.size()); }
    const std::vector<Lump>& Lumps() const { return lumps_; }
    // Writes the archive file; fatal on failure.
    void Write(const std::string& path) const;

private:
    std::vector<Lump> lumps_;
};

// Where the text sources are read and the files written.
struct Paths {
    std::string source;  // data/
    std::string out;     // build/<preset>/data/
};

}  // namespace zorv::mkdata
