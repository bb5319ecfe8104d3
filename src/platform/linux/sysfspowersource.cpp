// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/sysfspowersource.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

namespace dorvane {

namespace {

// Attributes are one short line; anything longer is not a value we know.
constexpr size_t kAttributeMax = 64;

// An attribute's text without its line end; nullopt when the file is
// missing, unreadable or not a plain file (nothing here may block).
struct Attribute {
    char text[kAttributeMax];
    size_t length = 0;
    std::string_view view() const { return {text, length}; }
};

// "supply/name", or false when it does not fit.
bool attributePath(char (&path)[512], const char* supply, const char* name) {
    const int length = std::snprintf(path, sizeof path, "%s/%s", supply, name);
    return length >= 0 && static_cast<size_t>(length) < sizeof path;
}

// The kernel's folder, read without ever blocking.
class DiskSupplyFolder final : public PowerSupplyFolder {
public:
    explicit DiskSupplyFolder(DIR* folder) : folder_(folder) {}

    std::vector<std::string> supplies() const override {
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(folder_)) {
            if (entry->d_name[0] != '.') {
                names.emplace_back(entry->d_name);
            }
        }
        return names;
    }

    bool has(const char* supply, const char* name) const override {
        char path[512];
        struct stat info {};
        return attributePath(path, supply, name) &&
               ::fstatat(::dirfd(folder_), path, &info, 0) == 0;
    }

    std::optional<std::string> read(const char* supply, const char* name,
                                    size_t limit) const override {
        char path[512];
        if (!attributePath(path, supply, name)) {
            return std::nullopt;
        }
        const int fd =
            ::openat(::dirfd(folder_), path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            return std::nullopt;
        }
        struct stat info {};
        std::string text(limit, '\0');
        ssize_t got = -1;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            got = ::read(fd, text.data(), limit);
        }
        ::close(fd);
        if (got < 0) {
            return std::nullopt;
        }
        text.resize(static_cast<size_t>(got));
        return text;
    }

private:
    DIR* folder_;
};

// Whether the supply has the attribute at all, readable or not.
bool hasAttribute(const PowerSupplyFolder& folder, const char* supply, const char* name) {
    return folder.has(supply, name);
}

std::optional<Attribute> readAttribute(const PowerSupplyFolder& folder, const char* supply,
                                       const char* name) {
    const std::optional<std::string> text = folder.read(supply, name, kAttributeMax);
    if (!text || text->size() >= kAttributeMax) {
        return std::nullopt;
    }
    Attribute attribute;
    attribute.length = text->size();
    std::copy(text->begin(), text->end(), attribute.text);
    while (attribute.length > 0 && (attribute.text[attribute.length - 1] == '\n' ||
                                    attribute.text[attribute.length - 1] == ' ')) {
        --attribute.length;
    }
    return attribute;
}

// A whole non-negative decimal number, or nullopt for junk.
std::optional<long long> parseCount(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> readCount(const PowerSupplyFolder& folder, const char* supply,
                                   const char* name) {
    const std::optional<Attribute> attribute = readAttribute(folder, supply, name);
    return attribute ? parseCount(attribute->view()) : std::nullopt;
}

bool isMainsType(std::string_view type) {
    return type == "Mains" || type == "USB" || type == "USB_C" || type == "USB_PD";
}

// What one pass has found so far.
struct Survey {
    int batteries = 0;
    bool failed = false;  // a battery gave no charge
    double percentSum = 0;
    double weightedSum = 0;
    double weightSum = 0;
    bool everyBatteryWeighted = true;
    bool online = false;
    bool offline = false;
};

// A ratio of two counts in percent; nullopt unless both read and full > 0.
std::optional<double> ratioPercent(const PowerSupplyFolder& folder, const char* supply,
                                   const char* now, const char* full) {
    const std::optional<long long> n = readCount(folder, supply, now);
    const std::optional<long long> f = readCount(folder, supply, full);
    if (!n || !f || *f == 0) {
        return std::nullopt;
    }
    return 100.0 * static_cast<double>(*n) / static_cast<double>(*f);
}

// `capacity` when the battery has one (junk there is a failed reading),
// else what is left of its energy or charge; nullopt when nothing reads.
std::optional<double> batteryPercent(const PowerSupplyFolder& folder, const char* supply) {
    if (hasAttribute(folder, supply, "capacity")) {
        const std::optional<long long> value = readCount(folder, supply, "capacity");
        return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
    }
    if (const std::optional<double> energy =
            ratioPercent(folder, supply, "energy_now", "energy_full")) {
        return energy;
    }
    return ratioPercent(folder, supply, "charge_now", "charge_full");
}

// The battery's full energy, so that a big battery counts for more than a
// small one; nullopt when it cannot be told.
std::optional<double> batteryWeight(const PowerSupplyFolder& folder, const char* supply) {
    if (const std::optional<long long> energy = readCount(folder, supply, "energy_full");
        energy && *energy > 0) {
        return static_cast<double>(*energy);
    }
    const std::optional<long long> charge = readCount(folder, supply, "charge_full");
    const std::optional<long long> volts = readCount(folder, supply, "voltage_min_design");
    if (charge && volts && *charge > 0 && *volts > 0) {
        return static_cast<double>(*charge) * static_cast<double>(*volts) / 1e6;
    }
    return std::nullopt;
}

void surveyBattery(const PowerSupplyFolder& folder, const char* supply, Survey& survey) {
    if (const std::optional<Attribute> present = readAttribute(folder, supply, "present")) {
        const std::optional<long long> value = parseCount(present->view());
        if (value == 0) {
            return;
        }
        if (!value) {
            ++survey.batteries;
            survey.failed = true;
            return;
        }
    }
    ++survey.batteries;
    const std::optional<double> percent = batteryPercent(folder, supply);
    if (!percent) {
        survey.failed = true;
        return;
    }
    const double clamped = std::min(*percent, 100.0);
    survey.percentSum += clamped;
    if (const std::optional<double> weight = batteryWeight(folder, supply)) {
        survey.weightedSum += clamped * *weight;
        survey.weightSum += *weight;
    } else {
        survey.everyBatteryWeighted = false;
    }
}

void surveyMains(const PowerSupplyFolder& folder, const char* supply, Survey& survey) {
    // 1 is online; USB power delivery sources also say 2, "online,
    // programmable".
    const std::optional<long long> online = readCount(folder, supply, "online");
    if (online == 1 || online == 2) {
        survey.online = true;
    } else if (online == 0) {
        survey.offline = true;
    }
}

void surveySupply(const PowerSupplyFolder& folder, const char* supply, Survey& survey) {
    const std::optional<Attribute> type = readAttribute(folder, supply, "type");
    if (!type) {
        return;
    }
    // A wireless mouse or keyboard reports its own battery (and its
    // charger): they are not the machine's.
    if (const std::optional<Attribute> scope = readAttribute(folder, supply, "scope");
        scope && scope->view() == "Device") {
        return;
    }
    if (type->view() == "Battery") {
        surveyBattery(folder, supply, survey);
    } else if (isMainsType(type->view())) {
        surveyMains(folder, supply, survey);
    }
}

PowerStatus statusOf(const Survey& survey) {
    PowerStatus status;
    status.line = survey.online    ? LineStatus::Online
                  : survey.offline ? LineStatus::Offline
                                   : LineStatus::Unknown;
    status.noBattery = survey.batteries == 0;
    if (survey.batteries == 0 || survey.failed) {
        return status;
    }
    const double percent = survey.everyBatteryWeighted && survey.weightSum > 0
                               ? survey.weightedSum / survey.weightSum
                               : survey.percentSum / survey.batteries;
    status.percent = static_cast<int>(std::lround(std::clamp(percent, 0.0, 100.0)));
    return status;
}

}  // namespace

SysfsPowerSource::SysfsPowerSource(const QString& root) : root_(QFile::encodeName(root)) {}

PowerStatus surveyPowerSupplies(const PowerSupplyFolder& folder) {
    Survey survey;
    for (const std::string& supply : folder.supplies()) {
        surveySupply(folder, supply.c_str(), survey);
    }
    return statusOf(survey);
}

PowerStatus SysfsPowerSource::query() const {
    DIR* folder = ::opendir(root_.constData());
    if (folder == nullptr) {
        return {};
    }
    const PowerStatus status = surveyPowerSupplies(DiskSupplyFolder(folder));
    ::closedir(folder);
    return status;
}

}  // namespace dorvane
