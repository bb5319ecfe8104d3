// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// The name a screen reader says for a control captioned with an accelerator
// mark: "&Accept" reads "Accept".
inline QString accessibleNameOf(const QString& caption) {
    return QString(caption).remove(u'&');
}

// Gives a new widget the object name that tests and accessibility tools find
// it by, and returns it, so a window builds and names a control in one line.
template <typename W>
W* named(W* widget, const QString& objectName) {
    widget->setObjectName(objectName);
    return widget;
}

// The same for a control whose caption is not its own text (a number box
// beside its label, a frame): the screen reader says the caption.
template <typename W>
W* named(W* widget, const QString& objectName, const QString& caption) {
    widget->setAccessibleName(accessibleNameOf(caption));
    return named(widget, objectName);
}

}  // namespace dorvane
