// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/conversionsutility.h"

#include <QWidget>

#include "conversions/conversionswindow.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

ConversionsUtility::ConversionsUtility(QString dataFolder, Dialogs& dialogs, QWidget* windowParent)
    : dataFolder_(std::move(dataFolder)), dialogs_(dialogs), windowParent_(windowParent) {}

ConversionsUtility::~ConversionsUtility() {
    delete conversionsWindow_.data();
}

Utility::MenuItem ConversionsUtility::menuItem() const {
    return {.name = u"menu_systray_utils_conv"_s, .caption = u"&Conversions..."_s};
}

ConversionsWindow* ConversionsUtility::window() const {
    return conversionsWindow_;
}

void ConversionsUtility::startUp() {
    conversions_.loadConversions(dataFolder_, dialogs_);
}

void ConversionsUtility::showWindow() {
    if (!conversionsWindow_) {
        conversionsWindow_ = new ConversionsWindow(conversions_, windowParent_);
    }
    bringForward(*conversionsWindow_);
}

}  // namespace dorvane
