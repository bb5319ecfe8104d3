// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace dorvane {

// One tool of the tray menu's Utilities submenu, as the program drives it:
// its item, its share of start-up and of the heartbeat, and its window.
// The program keeps every utility in one list, in the submenu's order, which
// is also the order in which their start-up steps run.
class Utility : public QObject {
    Q_OBJECT
public:
    // The submenu item: the object name tests and the accessibility tree find
    // it by, and the caption with its access key, in English (context
    // "UtilitiesMenu"): the menu shows it translated, while the window's
    // name, which scripts use, stays the English one.
    struct MenuItem {
        QString name;
        QString caption;
    };

    using QObject::QObject;
    ~Utility() override;
    Q_DISABLE_COPY_MOVE(Utility)

    virtual MenuItem menuItem() const = 0;
    // Whether the item may be chosen; asked once the start-up step has run
    // (until then the item is greyed).
    virtual bool menuEnabled() const { return true; }

    // The name another utility asks for this one's window by: the caption
    // in lower case, its words joined by hyphens ("&Number conversions..."
    // is "number-conversions").
    QString windowName() const;

    // The utility's share of start-up, after the alarms are loaded and before
    // the heartbeat starts.
    virtual void startUp() {}
    // The due check at second 0 of each minute, before the alarms are checked.
    virtual void everyMinute() {}
    // Each tick of the heartbeat, after the alarms' share.
    virtual void everyTick() {}
    // Whether the next second's tick has work here: when no utility (and
    // nothing else) needs it, the heartbeat sleeps until the next minute.
    virtual bool needsTick() const { return false; }

    // The item was chosen.
    virtual void showWindow() = 0;
    // Another utility asked for the window; unless a utility says otherwise,
    // as if its item were chosen.
    virtual void showRequestedWindow() { showWindow(); }

signals:
    // Work came up for the coming ticks (a countdown started) while the
    // heartbeat may be asleep: it ticks every second again.
    void tickNeeded();
    // This utility asks for another's window, by the other's windowName().
    void windowRequested(const QString& windowName);
};

// Lets each utility of the list open the others' windows by name.
void connectWindowRequests(const std::vector<std::unique_ptr<Utility>>& utilities);

}  // namespace dorvane
