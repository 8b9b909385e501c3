/*
 * Builds the whole file image in memory, zero-filled at full size, puts each record's words in
 * place and writes it with one call, so the file's length never depends on how many records are
 * given.
 */
#include "sim/speakers_file_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace orvix {

namespace {

// Low byte first whatever the host's byte order: -2 is stored as FE FF.
void PutWord(std::vector<std::uint8_t>& b, std::size_t offset, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    b.at(offset) = static_cast<std::uint8_t>(u & 0xFF);
    b.at(offset + 1) = static_cast<std::uint8_t>(u >> 8);
}

}  // namespace

bool WriteSpeakersCfg(const std::filesystem::path& appPath, std::span<const SpeakerRecord> records) {
    if (records.size() > static_cast<std::size_t>(kDevCount)) return false;
    std::vector<std::uint8_t> bytes(kSpeakersFileSize, 0);
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::size_t base = k * kSpeakersRecordSize;
        PutWord(bytes, base, records[k].Id);
        for (std::size_t w = 0; w < records[k].Reserved.size(); ++w)
            PutWord(bytes, base + 2 + 2 * w, records[k].Reserved[w]);
        PutWord(bytes, base + 20, records[k].Present);
    }
    std::ofstream out(appPath / kSpeakersFileName, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in fail() only
    // afterwards.
    out.close();
    return !out.fail();
}

}  // namespace orvix
