// A power-supply folder built from arbitrary bytes, read as the battery
// sampler reads it. The input is text, one attribute a line:
//   <supply>/<attribute>=<value>
// A value of "<dir>" makes a folder where a file is expected.

#include <sys/stat.h>

#include <QString>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/linux/sysfspowersource.h"

using namespace dorvane;

namespace {

// One path component, never reaching out of the tree.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void addLine(const std::filesystem::path& root, std::string_view line) {
    const size_t slash = line.find('/');
    const size_t equals = line.find('=', slash == std::string_view::npos ? 0 : slash);
    if (slash == std::string_view::npos || equals == std::string_view::npos) {
        return;
    }
    const std::string_view supply = line.substr(0, slash);
    const std::string_view attribute = line.substr(slash + 1, equals - slash - 1);
    const std::string_view value = line.substr(equals + 1);
    if (!isPlainName(supply) || !isPlainName(attribute)) {
        return;
    }
    std::error_code error;
    const std::filesystem::path folder = root / std::string(supply);
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / std::string(attribute);
    if (value == "<dir>") {
        std::filesystem::create_directories(file, error);
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(value.data(), static_cast<std::streamsize>(value.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        char pattern[] = "/tmp/sysfs_power_fuzz.XXXXXX";
        return std::filesystem::path(::mkdtemp(pattern)) / "power_supply";
    }();
    std::error_code error;
    std::filesystem::remove_all(root, error);
    std::filesystem::create_directories(root, error);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        addLine(root, text.substr(start, end - start));
        start = end + 1;
    }

    const SysfsPowerSource power(QString::fromStdString(root.string()));
    const PowerStatus status = power.query();
    // What the sampler relies on: a charge in range, and none without a
    // battery.
    if (status.percent < -1 || status.percent > 100 || (status.noBattery && status.percent != -1)) {
        __builtin_trap();
    }
    return 0;
}
