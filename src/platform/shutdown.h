// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dorvane {

// The one way out of the program. The real implementation ends the process;
// it returns only when a shutdown is already under way.
class Shutdown {
public:
    virtual ~Shutdown() = default;
    virtual void shutDown() = 0;
};

}  // namespace dorvane
