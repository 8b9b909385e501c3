/*
 * Turns the demo device list on disk into fixed-size records, reading at most the full file size
 * once and decoding words by offset, so short and overlong files need no separate path.
 */
#include "core/link/speakers_file.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace orvix {
namespace fs = std::filesystem;

namespace {

// A byte past the end counts as 0, so a file cut inside a word still decodes: 05 alone gives 5,
// while FF FF gives -1.
std::int16_t WordAt(const std::vector<std::uint8_t>& b, std::size_t offset) {
    const auto at = [&b](std::size_t i) -> unsigned { return i < b.size() ? b[i] : 0u; };
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at(offset) | (at(offset + 1) << 8)));
}

}  // namespace

SpeakersFileRead ReadSpeakersCfg(const fs::path& appPath) {
    SpeakersFileRead read;
    const fs::path file = appPath / kSpeakersFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        std::ofstream create(file, std::ios::binary);
        if (!create.is_open()) read.result = SpeakersFileResult::CannotRead;
        return read;
    }
    if (!fs::is_regular_file(file, ec)) {
        read.result = SpeakersFileResult::CannotRead;
        return read;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        read.result = SpeakersFileResult::CannotRead;
        return read;
    }
    std::vector<std::uint8_t> bytes(kSpeakersFileSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short file sets only the end and fail bits, so it is no error here; gcount then trims the
    // buffer to what arrived.
    if (in.bad()) {
        read.result = SpeakersFileResult::CannotRead;
        return read;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    for (std::size_t k = 0; k < read.SpkRec.size(); ++k) {
        const std::size_t base = k * kSpeakersRecordSize;
        SpeakerRecord& rec = read.SpkRec[k];
        rec.Id = WordAt(bytes, base);
        for (std::size_t w = 0; w < rec.Reserved.size(); ++w) rec.Reserved[w] = WordAt(bytes, base + 2 + 2 * w);
        // For record 2 this is byte 2 * 128 + 20 = 276.
        rec.Present = WordAt(bytes, base + 20);
    }
    return read;
}

// Id counts only when Present is non-zero, so zeroed records pass.
bool ListsBadId(const SpeakerRecord& rec) { return rec.Present != 0 && !IsDevSlot(rec.Id); }

}  // namespace orvix
