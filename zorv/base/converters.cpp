#include "base/converters.h"

#include <bit>

#include "base/bytes.h"
#include "base/errors.h"

namespace zorv {

namespace {

// Bytes of the fixed fields of each record type, all 16-bit unless noted:
//   lpic_t        width, height, orgx, orgy
//   lbm_t         width, height (the palette and the packed rows follow)
//   patch_t       origsize, width, height, leftoffset, topoffset, then collumnofs[width]
//   transpatch_t  as patch_t with translevel before collumnofs
//   font_t        height, width[256] (bytes), charofs[256]
//   cfont_t       color (a byte), then as font_t
constexpr int64_t kLpicFields = 4 * 2;
constexpr int64_t kLbmFields = 2 * 2;
constexpr int64_t kPatchFields = 5 * 2;
constexpr int64_t kTransPatchFields = 6 * 2;
constexpr int64_t kFontSlots = 256;
constexpr int64_t kFontFields = 2 + kFontSlots + kFontSlots * 2;       // height, width, charofs
constexpr int64_t kCFontFields = 1 + 2 + kFontSlots + kFontSlots * 2;  // color first

// Puts `count` little-endian 16-bit fields at `p` into host order.
void HostShorts(byte* p, int64_t count) {
    if constexpr (std::endian::native == std::endian::big) {
        for (int64_t i = 0; i < count; ++i, p += 2) {
            const byte low = p[0];
            p[0] = p[1];
            p[1] = low;
        }
    } else {
        (void)p;
        (void)count;
    }
}

// A record type as the converters see it: how many bytes a record starting at `record` spans
// (its fields and the table its own count describes; -1 for a negative count), and which of
// them are 16-bit fields to put into host order.
struct RecordShape {
    const char* converter;
    int64_t (*extent)(std::span<const byte> record);
    void (*convert)(byte* record);
};

// The count read at `offset` when the record is long enough for it; 0 otherwise, so that the
// record's fixed fields alone are checked.
int64_t CountAt(std::span<const byte> record, size_t offset) {
    if (record.size() < offset + 2) return 0;
    ByteReader in(record.subspan(offset, 2));
    return in.Int16();
}

int64_t TableExtent(int64_t fields, int64_t columns) {
    return columns < 0 ? -1 : fields + columns * 2;
}

// Checks that `numrec` records, laid end to end, lie inside the lump, then converts them.
void ConvertRecords(const RecordShape& shape, std::span<byte> lump, int32_t numrec,
                    const char* lumpname) {
    if (numrec < 0) {
        Error("%s: lump %s asked for %i records", shape.converter, lumpname, numrec);
    }
    size_t offset = 0;
    for (int32_t i = 0; i < numrec; ++i) {
        const std::span<const byte> rest = lump.subspan(offset);
        const int64_t extent = shape.extent(rest);
        if (extent < 0) {
            Error("%s: lump %s has a negative column count in record %i", shape.converter, lumpname,
                  i);
        }
        if (extent > static_cast<int64_t>(rest.size())) {
            Error("%s: lump %s of %zu bytes is too short for record %i of %i", shape.converter,
                  lumpname, lump.size(), i, numrec);
        }
        shape.convert(lump.data() + offset);
        offset += static_cast<size_t>(extent);
    }
}

constexpr RecordShape kLpic = {
    "Cvt_lpic_t",
    [](std::span<const byte>) { return kLpicFields; },
    [](byte* r) { HostShorts(r, 4); },
};
constexpr RecordShape kLbm = {
    "Cvt_lbm_t",
    [](std::span<const byte>) { return kLbmFields; },
    [](byte* r) { HostShorts(r, 2); },
};
constexpr RecordShape kFont = {
    "Cvt_font_t",
    [](std::span<const byte>) { return kFontFields; },
    [](byte* r) {
        HostShorts(r, 1);
        HostShorts(r + 2 + kFontSlots, kFontSlots);
    },
};
constexpr RecordShape kCFont = {
    "Cvt_cfont_t",
    [](std::span<const byte>) { return kCFontFields; },
    [](byte* r) {
        HostShorts(r + 1, 1);
        HostShorts(r + 3 + kFontSlots, kFontSlots);
    },
};

// Patches: origsize, width, height, leftoffset, topoffset (and translevel), then one column
// offset for each of `width` columns.
constexpr size_t kPatchWidthOffset = 2;

int64_t PatchColumns(const byte* r) {
    return CountAt(std::span<const byte>(r, kPatchWidthOffset + 2), kPatchWidthOffset);
}

template <int64_t Fields>
int64_t PatchExtent(std::span<const byte> r) {
    return TableExtent(Fields, CountAt(r, kPatchWidthOffset));
}

template <int64_t Fields>
void ConvertPatch(byte* r) {
    const int64_t columns = PatchColumns(r);
    HostShorts(r, Fields / 2);
    HostShorts(r + Fields, columns);
}

constexpr RecordShape kPatch = {"Cvt_patch_t", PatchExtent<kPatchFields>,
                                ConvertPatch<kPatchFields>};
constexpr RecordShape kTransPatch = {"Cvt_transpatch_t", PatchExtent<kTransPatchFields>,
                                     ConvertPatch<kTransPatchFields>};

}  // namespace

void CvtNull(std::span<byte> lump, int32_t, const char*) {
    DebugError("No-op endian converter on %p.\n", static_cast<void*>(lump.data()));
}

// A planar picture has no fields wider than a byte.
void Cvt_pic_t(std::span<byte>, int32_t, const char*) {}

void Cvt_lpic_t(std::span<byte> lump, int32_t numrec, const char* lumpname) {
    ConvertRecords(kLpic, lump, numrec, lumpname);
}
void Cvt_font_t(std::span<byte> lump, int32_t numrec, const char* lumpname) {
    ConvertRecords(kFont, lump, numrec, lumpname);
}
void Cvt_lbm_t(std::span<byte> lump, int32_t numrec, const char* lumpname) {
    ConvertRecords(kLbm, lump, numrec, lumpname);
}
void Cvt_patch_t(std::span<byte> lump, int32_t numrec, const char* lumpname) {
    ConvertRecords(kPatch, lump, numrec, lumpname);
}
void Cvt_transpatch_t(std::span<byte> lump, int32_t numrec, const char* lumpname) {
    ConvertRecords(kTransPatch, lump, numrec, lumpname);
}
void Cvt_cfont_t(std::span<byte> lump, int32_t numrec, const char* lumpname) {
    ConvertRecords(kCFont, lump, numrec, lumpname);
}

converter_t CvtForType(int32_t type) {
    switch (type) {
        case cache_pic_t:
            return Cvt_pic_t;
        case cache_lpic_t:
            return Cvt_lpic_t;
        case cache_font_t:
            return Cvt_font_t;
        case cache_lbm_t:
            return Cvt_lbm_t;
        case cache_patch_t:
            return Cvt_patch_t;
        case cache_transpatch_t:
            return Cvt_transpatch_t;
        case cache_cfont_t:
            return Cvt_cfont_t;
        default:
            return CvtNull;
    }
}

}  // namespace zorv
