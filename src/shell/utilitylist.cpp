// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/utilitylist.h"

#include "shell/utilitykinds.h"

namespace dorvane {

namespace {

// Kinds is the list EveryUtility supplies; make builds one utility of each kind, in the list's
// order.
template <typename... Kinds>
struct UtilityMaker {
    static std::vector<std::unique_ptr<Utility>> make(const UtilityServices& services,
                                                      QWidget* windowParent) {
        std::vector<std::unique_ptr<Utility>> utilities;
        // Room for one per kind; the comma fold below runs left to right, giving each the same
        // services and window parent.
        utilities.reserve(sizeof...(Kinds));
        (utilities.push_back(std::make_unique<Kinds>(services, windowParent)), ...);
        return utilities;
    }
};

}  // namespace

std::vector<std::unique_ptr<Utility>> makeUtilities(const UtilityServices& services,
                                                    QWidget* windowParent) {
    std::vector<std::unique_ptr<Utility>> utilities =
        EveryUtility<UtilityMaker>::make(services, windowParent);
    // Connected only once every utility exists, since any one may ask for another's window.
    connectWindowRequests(utilities);
    return utilities;
}

}  // namespace dorvane
