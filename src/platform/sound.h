// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dorvane {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void beepDefault() = 0;
    virtual void beepExclamation() = 0;
    // The reminder's beep as an alarm goes off; an important alarm's falls
    // back to the exclamation beep, another's to the default one.
    virtual void beepReminder(bool important) = 0;
};

}  // namespace dorvane
