// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/upowerpowersource.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

#include "platform/linux/upoweranswers.h"
#include "platform/linux/upowerlink.h"
#include "platform/linux/upowerreadings.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kService = u"org.freedesktop.UPower"_s;
const QString kDaemonPath = u"/org/freedesktop/UPower"_s;
const QString kDaemonInterface = u"org.freedesktop.UPower"_s;
const QString kDisplayPath = u"/org/freedesktop/UPower/devices/DisplayDevice"_s;
const QString kDeviceInterface = u"org.freedesktop.UPower.Device"_s;
const QString kPropertiesInterface = u"org.freedesktop.DBus.Properties"_s;
// A daemon that has not answered by then counts as silent, and the
// fallback is read until it answers again.
constexpr int kCallTimeoutMs = 2000;

// Builds a Properties.GetAll call; propertiesIn turns its a{sv} answer into a map, or into nothing
// for an error reply.
QDBusMessage getAll(const QString& path, const QString& interface) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, path, kPropertiesInterface, u"GetAll"_s);
    message << interface;
    return message;
}

QDBusMessage getHistory(const QString& path, qint64 seconds) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, path, kDeviceInterface, u"GetHistory"_s);
    // The arguments are the history kind, the span in seconds cast to the call's 32-bit argument,
    // and the number of points asked.
    message << u"charge"_s << static_cast<quint32>(seconds) << kHistoryResolution;
    return message;
}

}  // namespace

// The system batteries' histories, gathered from several answers.
struct BatteryHistoryGathering {
    // One entry for each system battery whose history arrived, in the order the answers came.
    std::vector<BatteryHistory> batteries;
    // Device answers still awaited: set from the enumerated count, lowered once per device by
    // finishOne.
    int pending = 0;
    // Set when any battery's history fails; nothing is delivered after that.
    bool failed = false;
    std::function<void(const std::vector<PastPowerReading>&)> deliver;
};

namespace {

// One device's answers are in; the last one delivers them all.
void finishOne(BatteryHistoryGathering& gathering) {
    // Only the answer that brings pending to zero delivers: with three devices, the last of the
    // three calls deliver once. With no devices enumerated, nothing reaches here and nothing is
    // delivered.
    if (--gathering.pending == 0 && !gathering.failed) {
        gathering.deliver(combineBatteryHistories(gathering.batteries));
    }
}

}  // namespace

UPowerLink::UPowerLink(const QDBusConnection& bus)
    : bus_(bus), watcher_(kService, bus, QDBusServiceWatcher::WatchForOwnerChange) {
    // A daemon appearing starts a fresh round; one leaving clears what it said, so queries read
    // the fallback.
    connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, &UPowerLink::refresh);
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &UPowerLink::forget);
    // QDBusConnection::connect takes its receiver's slot by name only.
    bus_.connect(kService, kDisplayPath, kPropertiesInterface, u"PropertiesChanged"_s, this,
                 SLOT(displayChanged(QString, QVariantMap, QStringList)));
    bus_.connect(kService, kDaemonPath, kPropertiesInterface, u"PropertiesChanged"_s, this,
                 SLOT(daemonChanged(QString, QVariantMap, QStringList)));
}

// Until the display device's GetAll has answered, status stays empty even when OnBattery is known.
std::optional<PowerStatus> UPowerLink::status() const {
    if (!display_) {
        return std::nullopt;
    }
    return statusFromDisplayDevice(*display_, onBattery_);
}

void UPowerLink::refresh() {
    // Error replies and timeouts after kCallTimeoutMs also run the callbacks and lower the count,
    // so a silent daemon holds back new rounds for at most the timeout.
    if (pendingAnswers_ > 0) {
        return;
    }
    pendingAnswers_ = 2;
    call(getAll(kDisplayPath, kDeviceInterface), [this](const QDBusMessage& reply) {
        --pendingAnswers_;
        // An error or a wrongly shaped answer empties display_, so queries read the fallback until
        // a good answer comes.
        display_ = propertiesIn(reply);
    });
    call(getAll(kDaemonPath, kDaemonInterface), [this](const QDBusMessage& reply) {
        --pendingAnswers_;
        const auto properties = propertiesIn(reply);
        // Cleared first, so an answer without OnBattery leaves the line to be judged from the
        // display device's State.
        onBattery_.reset();
        if (properties && properties->contains(u"OnBattery"_s)) {
            onBattery_ = properties->value(u"OnBattery"_s).toBool();
        }
    });
}

void UPowerLink::fetchHistory(qint64 seconds, QObject* context,
                              const PowerHistoryHandler& handler) {
    // The QPointer drops a delivery whose context object was deleted while the calls were in
    // flight; an empty result is dropped as well, so the handler never gets an empty history.
    const Delivery deliver = [guard = QPointer<QObject>(context),
                              handler](const std::vector<PastPowerReading>& readings) {
        if (guard && !readings.empty()) {
            handler(readings);
        }
    };
    call(getHistory(kDisplayPath, seconds), [this, seconds, deliver](const QDBusMessage& reply) {
        // An answer of the right shape ends here even when it is empty; only an error or another
        // signature tries the batteries one by one.
        if (const auto points = historyIn(reply)) {
            deliver(readingsFromHistory(*points));
        } else {
            fetchBatteryHistories(seconds, deliver);
        }
    });
}

void UPowerLink::displayChanged(const QString& interface, const QVariantMap& changed,
                                const QStringList& invalidated) {
    // Changes patch only a map already filled by GetAll; without one they are dropped rather than
    // making up a partial device.
    if (!display_ || interface != kDeviceInterface) {
        return;
    }
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        display_->insert(it.key(), it.value());
    }
    // Invalidated names are removed, not fetched again, so status reads them as absent until the
    // next refresh answers.
    for (const QString& name : invalidated) {
        display_->remove(name);
    }
}

void UPowerLink::daemonChanged(const QString& interface, const QVariantMap& changed,
                               const QStringList& invalidated) {
    if (interface != kDaemonInterface) {
        return;
    }
    // A changed OnBattery wins over an invalidation of the same name.
    if (changed.contains(u"OnBattery"_s)) {
        onBattery_ = changed.value(u"OnBattery"_s).toBool();
    } else if (invalidated.contains(u"OnBattery"_s)) {
        onBattery_.reset();
    }
}

// Run when the service loses its owner; status becomes empty until a new daemon answers a refresh.
void UPowerLink::forget() {
    display_.reset();
    onBattery_.reset();
}

void UPowerLink::call(const QDBusMessage& message, std::function<void(const QDBusMessage&)> done) {
    // The watcher is parented to the link and the connection uses the link as context, so
    // callbacks never run after the link is destroyed.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        // deleteLater because the watcher is still emitting; the reply is read before the deferred
        // deletion runs.
        watcher->deleteLater();
        done(watcher->reply());
    });
}

// Where the display device keeps no history (UPower records one per
// battery), the system batteries' histories combined.
void UPowerLink::fetchBatteryHistories(qint64 seconds, const Delivery& deliver) {
    const QDBusMessage enumerate = QDBusMessage::createMethodCall(
        kService, kDaemonPath, kDaemonInterface, u"EnumerateDevices"_s);
    call(enumerate, [this, seconds, deliver](const QDBusMessage& reply) {
        auto gathering = std::make_shared<BatteryHistoryGathering>();
        gathering->deliver = deliver;
        const std::vector<QString> paths = devicePathsIn(reply);
        // Every enumerated path counts, batteries or not, since each GetAll answer leads to
        // exactly one finishOne; the shared_ptr keeps the gathering alive until the last callback
        // lets go.
        gathering->pending = static_cast<int>(paths.size());
        for (const QString& path : paths) {
            call(getAll(path, kDeviceInterface),
                 [this, seconds, path, gathering](const QDBusMessage& answer) {
                     fetchBatteryHistory(seconds, path, propertiesIn(answer), gathering);
                 });
        }
    });
}

void UPowerLink::fetchBatteryHistory(qint64 seconds, const QString& path,
                                     const std::optional<QVariantMap>& device,
                                     const std::shared_ptr<BatteryHistoryGathering>& gathering) {
    // Failed GetAll answers and devices that isSystemBattery rejects still count down, adding no
    // history.
    if (!device || !isSystemBattery(*device)) {
        finishOne(*gathering);
        return;
    }
    // A missing EnergyFull reads as 0, which makes combineBatteryHistories weigh every battery
    // alike.
    const double energyFull = device->value(u"EnergyFull"_s).toDouble();
    call(getHistory(path, seconds), [energyFull, gathering](const QDBusMessage& reply) {
        if (const auto points = historyIn(reply)) {
            gathering->batteries.push_back(
                {.energyFull = energyFull, .readings = readingsFromHistory(*points)});
        } else {
            // One battery's past unknown: the sum of them all is too.
            gathering->failed = true;
        }
        finishOne(*gathering);
    });
}

// The first refresh starts here, so UPower may have answered by the first query.
UPowerPowerSource::UPowerPowerSource(const PowerSource& fallback, const QDBusConnection& bus)
    : fallback_(fallback), link_(std::make_unique<UPowerLink>(bus)) {
    link_->refresh();
}

UPowerPowerSource::~UPowerPowerSource() = default;

PowerStatus UPowerPowerSource::query() const {
    const std::optional<PowerStatus> status = link_->status();
    // The refresh's answers arrive on a later turn of the event loop, so each query returns what
    // was known before it.
    link_->refresh();
    return status ? *status : fallback_.query();
}

void UPowerPowerSource::requestHistory(qint64 seconds, QObject* context,
                                       const PowerHistoryHandler& handler) const {
    link_->fetchHistory(seconds, context, handler);
}

bool UPowerPowerSource::answering() const {
    return link_->status().has_value();
}

bool UPowerPowerSource::refreshing() const {
    return link_->refreshing();
}

}  // namespace dorvane
