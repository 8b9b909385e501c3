#include "core/startup/config_files.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace orvix {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Creates an empty file where none exists; false when it cannot be created.
bool CreateIfMissing(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec)) return true;
    std::ofstream create(file, std::ios::binary);
    return create.is_open();
}

// The first `maxBytes` bytes of the file (fewer when it is shorter); a missing file is created
// empty first. nullopt when the file can be neither created nor read.
std::optional<Bytes> ReadHead(const fs::path& file, std::size_t maxBytes) {
    std::error_code ec;
    if (!CreateIfMissing(file) || !fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    Bytes bytes(maxBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Writes the bytes at offset 0 without shortening the file; creates it when missing.
CfgResult WriteHead(const fs::path& file, const Bytes& bytes) {
    std::error_code ec;
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) return CfgResult::Failed;
    if (!CreateIfMissing(file)) return CfgResult::Failed;
    // in|out opens an existing file without truncating it.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    if (!out.is_open()) return CfgResult::Failed;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out.fail() ? CfgResult::Failed : CfgResult::Ok;
}

// Little-endian 16-bit word at `offset`; bytes past the end of `b` count as zero.
std::uint16_t WordAt(const Bytes& b, std::size_t offset) {
    const auto at = [&b](std::size_t i) -> unsigned { return i < b.size() ? b[i] : 0u; };
    return static_cast<std::uint16_t>(at(offset) | (at(offset + 1) << 8));
}

void PutWord(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

TenDevRead ReadTenDevCfg(const fs::path& appPath) {
    TenDevRead read;
    const auto bytes = ReadHead(appPath / kTenDevFileName, kTenDevFileSize);
    if (!bytes) {
        read.result = CfgResult::Failed;
        return read;
    }
    for (std::size_t i = 0; i < read.DevIdList.size(); ++i)
        read.DevIdList[i] = static_cast<std::int16_t>(WordAt(*bytes, 2 * i));
    return read;
}

CfgResult WriteTenDevCfg(const fs::path& appPath, const DevIdListArray& ids) {
    Bytes bytes;
    bytes.reserve(kTenDevFileSize);
    for (const std::int16_t id : ids) PutWord(bytes, static_cast<std::uint16_t>(id));
    return WriteHead(appPath / kTenDevFileName, bytes);
}

InitCfgRead ReadInitCfg(const fs::path& appPath) {
    InitCfgRead read;
    const auto bytes = ReadHead(appPath / kInitCfgFileName, 4 + kMaxInitCfgText + kInitCfgExtraSize);
    if (!bytes) {
        read.result = CfgResult::Failed;
        return read;
    }
    const Bytes& b = *bytes;
    InitCfgRecord& rec = read.InitCfg;
    rec.CommPort = static_cast<std::int16_t>(WordAt(b, 0));
    // A stored length beyond the end of the file takes only the bytes the file has.
    const std::size_t stored = WordAt(b, 2);
    const std::size_t textEnd = std::min(b.size(), 4 + stored);
    if (textEnd > 4) rec.Text.assign(b.begin() + 4, b.begin() + static_cast<std::ptrdiff_t>(textEnd));
    for (std::size_t i = 0; i < rec.Extra.size(); ++i) {
        const std::size_t at = 4 + stored + i;
        rec.Extra[i] = at < b.size() ? b[at] : 0;
    }
    return read;
}

CfgResult WriteInitCfg(const fs::path& appPath, const InitCfgRecord& record) {
    const std::size_t textSize = std::min<std::size_t>(record.Text.size(), kMaxInitCfgText);
    Bytes bytes;
    bytes.reserve(4 + textSize + kInitCfgExtraSize);
    PutWord(bytes, static_cast<std::uint16_t>(record.CommPort));
    PutWord(bytes, static_cast<std::uint16_t>(textSize));
    bytes.insert(bytes.end(), record.Text.begin(), record.Text.begin() + static_cast<std::ptrdiff_t>(textSize));
    bytes.insert(bytes.end(), record.Extra.begin(), record.Extra.end());
    return WriteHead(appPath / kInitCfgFileName, bytes);
}

int ListIdItem(std::int16_t stored) { return IsDevSlot(stored) ? stored : 1; }

int CommPortItem(std::int16_t stored) { return stored >= 0 && stored <= kMaxCommPort ? stored : 0; }

}  // namespace orvix
