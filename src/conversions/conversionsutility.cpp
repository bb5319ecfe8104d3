// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/conversionsutility.h"

#include <QWidget>

#include "conversions/conversionswindow.h"
#include "widgetsupport/openorraise.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// dialogs_ keeps a reference, so the Dialogs passed in must outlive this utility.
ConversionsUtility::ConversionsUtility(QString dataFolder, Dialogs& dialogs, QWidget* windowParent)
    : dataFolder_(std::move(dataFolder)), dialogs_(dialogs), windowParent_(windowParent) {}

ConversionsUtility::ConversionsUtility(const UtilityServices& services, QWidget* windowParent)
    : ConversionsUtility(services.dataFolder, services.dialogs, windowParent) {}

// The window holds a reference to conversions_, so it is deleted here, in the body, while that
// member still exists. Once the window has closed itself, the pointer is null and nothing is
// deleted.
ConversionsUtility::~ConversionsUtility() {
    delete conversionsWindow_.data();
}

Utility::MenuItem ConversionsUtility::menuItem() const {
    return {.name = u"menu_systray_utils_conv"_s,
            .caption = QStringLiteral(QT_TRANSLATE_NOOP("UtilitiesMenu", "&Conversions..."))};
}

ConversionsWindow* ConversionsUtility::window() const {
    return conversionsWindow_;
}

// Until this runs the table is empty, and a window would list no conversions.
void ConversionsUtility::startUp() {
    conversions_.loadConversions(dataFolder_, dialogs_);
}

void ConversionsUtility::showWindow() {
    openOrRaise(conversionsWindow_,
                [this] { return new ConversionsWindow(conversions_, windowParent_); });
}

}  // namespace dorvane
