// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "platform/linux/playerengine.h"

namespace dorvane::player {

// GStreamer's player, run by the player process (dorvane-player) only. The
// listener is told from the engine's own thread and must outlive it.
std::unique_ptr<Engine> createGStreamerEngine(EngineListener& listener,
                                              const EngineIdentity& identity);

}  // namespace dorvane::player
