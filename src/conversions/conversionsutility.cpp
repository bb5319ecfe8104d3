#include "conversions/conversionsutility.h"

#include <QWidget>

#include "conversions/conversionswindow.h"

namespace dorvane {

ConversionsUtility::ConversionsUtility(QString dataFolder, Dialogs& dialogs, QWidget* windowParent)
    : dataFolder_(std::move(dataFolder)), dialogs_(dialogs), windowParent_(windowParent) {}

ConversionsUtility::~ConversionsUtility() {
    delete convert_.data();
}

ConversionsWindow* ConversionsUtility::window() const {
    return convert_;
}

void ConversionsUtility::LoadConversions() {
    conversions_.LoadConversions(dataFolder_, dialogs_);
}

void ConversionsUtility::showWindow() {
    if (!convert_) {
        convert_ = new ConversionsWindow(conversions_, windowParent_);
    }
    convert_->show();
    convert_->raise();
    convert_->activateWindow();
}

}  // namespace dorvane
