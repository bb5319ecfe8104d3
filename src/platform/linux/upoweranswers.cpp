// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/upoweranswers.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

namespace dorvane {

namespace {

bool isAnswer(const QDBusMessage& reply, const char* signature) {
    return reply.type() == QDBusMessage::ReplyMessage &&
           reply.signature() == QLatin1String(signature);
}

}  // namespace

std::optional<QVariantMap> propertiesIn(const QDBusMessage& reply) {
    if (!isAnswer(reply, "a{sv}")) {
        return std::nullopt;
    }
    return qdbus_cast<QVariantMap>(reply.arguments().constFirst());
}

// Arrays of structures and of paths arrive unread (a QDBusArgument over the
// message), so stopping early leaves the rest untouched.
std::optional<std::vector<UPowerHistoryPoint>> historyIn(const QDBusMessage& reply) {
    if (!isAnswer(reply, "a(udu)")) {
        return std::nullopt;
    }
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    std::vector<UPowerHistoryPoint> points;
    argument.beginArray();
    while (!argument.atEnd() && points.size() < kMostHistoryPoints) {
        UPowerHistoryPoint point;
        argument.beginStructure();
        argument >> point.time >> point.value >> point.state;
        argument.endStructure();
        points.push_back(point);
    }
    // Also after a cut: the array's reader is freed only here.
    argument.endArray();
    return points;
}

std::vector<QString> devicePathsIn(const QDBusMessage& reply) {
    std::vector<QString> paths;
    if (!isAnswer(reply, "ao")) {
        return paths;
    }
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd() && paths.size() < kMostDevices) {
        QDBusObjectPath path;
        argument >> path;
        paths.push_back(path.path());
    }
    argument.endArray();
    return paths;
}

}  // namespace dorvane
