// orvix-prepare-folder: readies an application folder for a run against orvix-devsim. It selects
// the COM port in init.cfg (keeping whatever else the file holds) and lists the served IDs in
// Speakers.cfg, the device list of demo mode.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/common/types.h"
#include "core/startup/config_files.h"

#include "sim/id_list.h"
#include "sim/speakers_file_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: orvix-prepare-folder [--dir DIR] [--com K] [--ids 1,2,3]\n"
    "  writes DIR/init.cfg selecting COM K (default 1) and DIR/Speakers.cfg listing the IDs\n";

struct Options {
    fs::path dir = ".";
    int com = 1;
    std::vector<int> ids{1};
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so a name in last place is refused here, before argv[++i]
        // would step past the arguments.
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--dir") {
            o.dir = value;
        } else if (arg == "--com") {
            o.com = std::atoi(value.c_str());
            // atoi gives 0 for text that is not a number, so the lower bound refuses that too.
            if (o.com < 1 || o.com > orvix::kMaxCommPort) return false;
        } else if (arg == "--ids") {
            if (!orvix::sim::ParseIdList(value, orvix::kMaxDevId, o.ids)) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::error_code ec;
    fs::create_directories(o.dir, ec);

    // The file is read first and only CommPort is changed, so the other settings go back as they
    // were read. The read result is tested ahead of the write, and || stops there, so a file that
    // could not be read is not written over.
    orvix::InitCfgRead init = orvix::ReadInitCfg(o.dir);
    init.InitCfg.CommPort = static_cast<std::int16_t>(o.com);
    if (init.result != orvix::CfgResult::Ok || orvix::WriteInitCfg(o.dir, init.InitCfg) != orvix::CfgResult::Ok) {
        std::fprintf(stderr, "orvix-prepare-folder: cannot write %s\n", (o.dir / orvix::kInitCfgFileName).c_str());
        return 1;
    }

    // Record k lists device k.
    std::vector<orvix::SpeakerRecord> records(orvix::kDevCount);
    // An ID serves as both the index and the record's first field: --ids 3,7 fills records 3 and 7
    // and leaves the others default-constructed. A repeated ID just writes the same record again,
    // and at() throws should an ID lie past the table.
    for (const int id : o.ids)
        records.at(static_cast<std::size_t>(id)) = orvix::SpeakerRecord{static_cast<std::int16_t>(id), {}, 1};
    if (!orvix::WriteSpeakersCfg(o.dir, records)) {
        std::fprintf(stderr, "orvix-prepare-folder: cannot write %s\n", (o.dir / orvix::kSpeakersFileName).c_str());
        return 1;
    }
    return 0;
}
