// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/utilitylist.h"

#include "battery/batteryutility.h"
#include "conversions/conversionsutility.h"
#include "gamma/gammautility.h"
#include "numbers/numbersutility.h"

namespace dorvane {

std::vector<std::unique_ptr<Utility>> makeUtilities(const UtilityServices& services,
                                                    QWidget* windowParent) {
    auto conversions =
        std::make_unique<ConversionsUtility>(services.dataFolder, services.dialogs, windowParent);
    auto numbers = std::make_unique<NumbersUtility>(services.dialogs, windowParent);
    auto battery = std::make_unique<BatteryUtility>(services.power, services.clock,
                                                    services.ownBoxes, windowParent);
    auto gamma =
        std::make_unique<GammaUtility>(services.displayRamp, services.settings, services.ownBoxes,
                                       services.clock, services.dataFolder, windowParent);
    // The number window's hidden way into the graph.
    QObject::connect(numbers.get(), &NumbersUtility::batteryMonitorRequested, battery.get(),
                     &BatteryUtility::showGraph);

    std::vector<std::unique_ptr<Utility>> utilities;
    utilities.push_back(std::move(conversions));
    utilities.push_back(std::move(numbers));
    utilities.push_back(std::move(battery));
    utilities.push_back(std::move(gamma));
    return utilities;
}

}  // namespace dorvane
