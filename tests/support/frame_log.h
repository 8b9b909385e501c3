// orvix-devsim's frame log (--log): one line of hex bytes per request frame it received.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/link/protocol.h"

namespace orvix::test {

// A frame as its log line: "F0 C3 ..".
inline std::string HexLine(const RequestFrame& f) {
    std::string line;
    char byte[4];
    for (std::size_t i = 0; i < f.size(); ++i) {
        std::snprintf(byte, sizeof byte, i == 0 ? "%02X" : " %02X", f[i]);
        line += byte;
    }
    return line;
}

// The lines of a log; none while it does not exist.
inline std::vector<std::string> ReadLogLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace orvix::test
