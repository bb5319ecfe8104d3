#pragma once

#include "platform/sound.h"

namespace dorvane {

// The X bell is silent on many desktops, so the desktop's sound theme is
// asked as well when its player is installed.
class QtSound final : public Sound {
public:
    void beepDefault() override;
    void beepExclamation() override;
};

}  // namespace dorvane
