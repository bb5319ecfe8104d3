// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/utility.h"

#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// Out of line, so the class's vtable and meta-object live in this library.
Utility::~Utility() = default;

QString Utility::windowName() const {
    QString name = menuItem().caption;
    // The access key's ampersand and the trailing dots go before trimming, so " Alarm &clock..."
    // becomes "alarm-clock"; each single space turns into one hyphen.
    name.remove(u'&').remove(u"..."_s);
    return name.trimmed().toLower().replace(u' ', u'-');
}

void connectWindowRequests(const std::vector<std::unique_ptr<Utility>>& utilities) {
    // Guarded pointers, copied into each handler, so a utility destroyed after the wiring is
    // skipped rather than reached through a dangling pointer.
    std::vector<QPointer<Utility>> everyUtility;
    everyUtility.reserve(utilities.size());
    for (const auto& utility : utilities) {
        everyUtility.emplace_back(utility.get());
    }
    for (const auto& utility : utilities) {
        // Each requester's own object is the context, so its connection goes away when it does.
        QObject::connect(utility.get(), &Utility::windowRequested, utility.get(),
                         [everyUtility](const QString& name) {
                             for (const QPointer<Utility>& other : everyUtility) {
                                 // The first utility whose name matches is shown, the requester
                                 // itself included.
                                 if (other && other->windowName() == name) {
                                     other->showRequestedWindow();
                                     return;
                                 }
                             }
                             qWarning("No utility has the window \"%s\"", qUtf8Printable(name));
                         });
    }
}

}  // namespace dorvane
