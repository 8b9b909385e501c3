// The two configuration files of the connection dialog, kept in the application folder:
// TenDev.cfg (the ID list) and init.cfg (the COM port record). Both are read and written as one
// block at offset 0; bytes past the end of a file read as zero, and a write never shortens a file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/common/types.h"

namespace orvix {

inline constexpr const char* kTenDevFileName = "TenDev.cfg";
inline constexpr const char* kInitCfgFileName = "init.cfg";

inline constexpr int kTenDevFileSize = 2 * kDevCount;  // 33 signed 16-bit little-endian IDs
inline constexpr int kInitCfgExtraSize = 6;
inline constexpr int kMaxInitCfgText = 0xFFFF;  // the text length is a 16-bit count

// DevIdList(0..32): the ID of each list entry, exactly as stored. Entries 0..19 are edited by the
// dialog; 20..32 are only carried from the file back to it, so no value is changed on reading.
using DevIdListArray = std::array<std::int16_t, kDevCount>;

// The whole content of init.cfg. Only CommPort has a meaning; Text and Extra are carried byte for
// byte so that a rewrite gives back what another program may have stored there.
struct InitCfgRecord {
    std::int16_t CommPort = 0;  // as stored; 0 = no port, k = COM k (see CommPortItem)
    std::string Text;           // one byte per character; a write keeps kMaxInitCfgText at most
    std::array<std::uint8_t, kInitCfgExtraSize> Extra{};
};

// Failed: the file could not be opened, created or written (a write-protected folder, a path that
// is not a folder). Nothing is thrown; the caller decides how to report it.
enum class CfgResult { Ok, Failed };

struct TenDevRead {
    DevIdListArray DevIdList{};  // zeros where the file has no bytes
    CfgResult result = CfgResult::Ok;
};

struct InitCfgRead {
    InitCfgRecord InitCfg{};  // port 0 and empty members where the file has no bytes
    CfgResult result = CfgResult::Ok;
};

// A missing file is created empty (as opening it for reading and writing does) and reads as zeros;
// result is Failed only when the file can be neither read nor created.
TenDevRead ReadTenDevCfg(const std::filesystem::path& appPath);
InitCfgRead ReadInitCfg(const std::filesystem::path& appPath);

// Write the record at offset 0; a longer file keeps its bytes past the record.
CfgResult WriteTenDevCfg(const std::filesystem::path& appPath, const DevIdListArray& ids);
CfgResult WriteInitCfg(const std::filesystem::path& appPath, const InitCfgRecord& record);

// The ID list combos offer 0..32 only. A stored 0..32 selects its own item (the dialog then turns
// 0 into 1); any other stored value selects item 1, as a stored 0 ends up doing.
int ListIdItem(std::int16_t stored);

// The COM port combo offers 0..32 ("NONE", "COM 1".."COM 32"); a stored port outside 0..32 selects
// "NONE" (0), which the dialog's selection then writes back.
int CommPortItem(std::int16_t stored);

}  // namespace orvix
