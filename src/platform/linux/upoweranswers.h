// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariantMap>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/linux/upowerreadings.h"

namespace dorvane {

// UPower's answers read off the bus, each within a bound: an answer far
// past what was asked is cut where the bound is reached and the rest left
// unread, since reading it would hold the event loop (a million history
// points take a few hundred milliseconds) and its memory.

// Points asked of a history: one a minute over the battery log.
inline constexpr quint32 kHistoryResolution = 240;
// UPower answers at most the points asked, and one more at each change of
// state; four times that leaves room for any real history.
inline constexpr std::size_t kMostHistoryPoints = 4 * std::size_t{kHistoryResolution};
// Far more batteries than any machine has.
inline constexpr std::size_t kMostDevices = 64;

// A GetAll answer; nothing for an error or another kind of answer.
std::optional<QVariantMap> propertiesIn(const QDBusMessage& reply);
// A GetHistory answer, its first kMostHistoryPoints points.
std::optional<std::vector<UPowerHistoryPoint>> historyIn(const QDBusMessage& reply);
// An EnumerateDevices answer, its first kMostDevices paths.
std::vector<QString> devicePathsIn(const QDBusMessage& reply);

}  // namespace dorvane
