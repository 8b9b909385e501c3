// The "--ids 1,2,3" option of the test tools: a comma-separated list of whole numbers 0..maxId.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace orvix::sim {

inline bool ParseIdList(const std::string& text, int maxId, std::vector<int>& ids) {
    ids.clear();
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t comma = std::min(text.find(',', pos), text.size());
        const std::string item = text.substr(pos, comma - pos);
        char* end = nullptr;
        const long id = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || id < 0 || id > maxId) return false;
        ids.push_back(static_cast<int>(id));
        pos = comma + 1;
    }
    return !ids.empty();
}

}  // namespace orvix::sim
