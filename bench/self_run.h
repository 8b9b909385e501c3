// A figure such as a peak of resident memory is only honest in a fresh process, so a benchmark runs
// its own program again with a flag and reads what that child prints.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace orvix::bench {

// A "Name:   1234 kB" line of /proc/self/status, in kB; -1 when it is missing.
inline long StatusKb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) != 0) continue;
        std::istringstream in(line.substr(name.size() + 1));
        long kb = -1;
        in >> kb;
        return kb;
    }
    return -1;
}

inline std::string SelfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// Runs this program with `flag` and returns its output; false when it could not start or failed.
inline bool RunSelf(const std::string& flag, std::string& output) {
    const std::string command = "'" + SelfPath() + "' " + flag;
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    output.clear();
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child)) output += buffer;
    return pclose(child) == 0;
}

}  // namespace orvix::bench
