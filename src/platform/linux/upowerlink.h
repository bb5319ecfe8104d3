// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "platform/powersource.h"

namespace dorvane {

struct BatteryHistoryGathering;

// The bus side of UPowerPowerSource: the calls in flight, their answers and
// UPower's change signals, all on the event loop.
class UPowerLink : public QObject {
    Q_OBJECT
public:
    explicit UPowerLink(const QDBusConnection& bus);

    // What UPower last said; empty while it has not answered, or is gone.
    std::optional<PowerStatus> status() const;
    // Asks again for the display device and the daemon's OnBattery; one
    // round at a time, so a silent daemon gathers no queue of calls.
    void refresh();
    bool refreshing() const { return pendingAnswers_ > 0; }
    void fetchHistory(qint64 seconds, QObject* context, const PowerHistoryHandler& handler);

private Q_SLOTS:
    void displayChanged(const QString& interface, const QVariantMap& changed,
                        const QStringList& invalidated);
    void daemonChanged(const QString& interface, const QVariantMap& changed,
                       const QStringList& invalidated);

private:
    using Delivery = std::function<void(const std::vector<PastPowerReading>&)>;

    void forget();
    void call(const QDBusMessage& message, std::function<void(const QDBusMessage&)> done);
    void fetchBatteryHistories(qint64 seconds, const Delivery& deliver);
    void fetchBatteryHistory(qint64 seconds, const QString& path,
                             const std::optional<QVariantMap>& device,
                             const std::shared_ptr<BatteryHistoryGathering>& gathering);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    std::optional<QVariantMap> display_;
    std::optional<bool> onBattery_;
    int pendingAnswers_ = 0;
};

}  // namespace dorvane
