// SPDX-License-Identifier: GPL-3.0-or-later
// A power-supply folder built from arbitrary bytes, read as the battery
// sampler reads it, held in memory. The input is text, one attribute a line:
//   <supply>/<attribute>=<value>
// A value of "<dir>" makes a folder where a file is expected.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/sysfspowersource.h"

using namespace dorvane;

namespace {

// One path component, as a real folder could hold.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Supplies and their attributes; nullopt is a folder in a file's place.
class MemorySupplyFolder final : public PowerSupplyFolder {
public:
    // Files behave as on a disk: a later line rewrites a file, but a file
    // and a folder never take each other's place.
    void addLine(std::string_view line) {
        const size_t slash = line.find('/');
        const size_t equals = line.find('=', slash == std::string_view::npos ? 0 : slash);
        if (slash == std::string_view::npos || equals == std::string_view::npos) {
            return;
        }
        const std::string_view supply = line.substr(0, slash);
        const std::string_view attribute = line.substr(slash + 1, equals - slash - 1);
        const std::string_view value = line.substr(equals + 1);
        if (!isPlainName(supply) || !isPlainName(attribute) || supply.front() == '.') {
            return;
        }
        auto& files = supplies_[std::string(supply)];
        const auto [it, added] = files.try_emplace(std::string(attribute));
        if (value == "<dir>") {
            if (added) {
                it->second = std::nullopt;
            }
        } else if (added || it->second) {
            it->second = std::string(value);
        }
    }

    std::vector<std::string> supplies() const override {
        std::vector<std::string> names;
        for (const auto& [name, files] : supplies_) {
            names.push_back(name);
        }
        return names;
    }
    bool has(const char* supply, const char* name) const override {
        return find(supply, name) != nullptr;
    }
    std::optional<std::string> read(const char* supply, const char* name,
                                    size_t limit) const override {
        const std::optional<std::string>* file = find(supply, name);
        if (file == nullptr || !*file) {
            return std::nullopt;
        }
        return (*file)->substr(0, limit);
    }

private:
    const std::optional<std::string>* find(const char* supply, const char* name) const {
        const auto s = supplies_.find(supply);
        if (s == supplies_.end()) {
            return nullptr;
        }
        const auto f = s->second.find(name);
        return f == s->second.end() ? nullptr : &f->second;
    }

    std::map<std::string, std::map<std::string, std::optional<std::string>>> supplies_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemorySupplyFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        folder.addLine(text.substr(start, end - start));
        start = end + 1;
    }

    const PowerStatus status = surveyPowerSupplies(folder);
    // What the sampler relies on: a charge in range, and none without a
    // battery.
    if (status.percent < -1 || status.percent > 100 || (status.noBattery && status.percent != -1)) {
        __builtin_trap();
    }
    return 0;
}
