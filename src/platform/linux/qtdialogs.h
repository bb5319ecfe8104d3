// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

namespace dorvane {

// Shows a MessageBox through Qt and returns the answer the user picked.
class QtDialogs final : public Dialogs {
public:
    MessageAnswer show(const MessageBox& box) override;
};

}  // namespace dorvane
