// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The seam between the alarm sound and its player. The GStreamer player runs
// in a process of its own (dorvane-player), so GStreamer and its libraries
// never load into the program; the program's side of the seam talks to it
// over a pipe. Plain C++ on both sides (no Qt, no GLib), so neither side's
// types cross it.
namespace dorvane::player {

struct Track {
    std::string uri;  // file:// only
    bool repeat = false;
    double volume = 1.0;  // the pipeline's own gain, 0 to 1
    int fadeMilliseconds = 0;
};

enum class Failure {
    Track,   // this track cannot be played; another might
    Output,  // nothing can be played: no sound server, or it went away
};

// Told from the engine's own thread.
class EngineListener {
public:
    virtual void failed(unsigned serial, Failure failure, const std::string& why) = 0;
    // A track without repeat played to its end.
    virtual void ended(unsigned serial) = 0;
    // A stop() is done: nothing of what played before it is heard any more.
    virtual void stopped() {}

protected:
    ~EngineListener() = default;
};

// Every call returns at once; the work happens on the engine's thread.
class Engine {
public:
    virtual ~Engine() = default;  // stops the sound and ends the thread
    // Readies the player, ahead of the first play().
    virtual void warmUp() = 0;
    // Replaces whatever plays; serial comes back with what is told of it.
    virtual void play(unsigned serial, const Track& track) = 0;
    virtual void stop() = 0;
};

struct EngineIdentity {
    const char* applicationName;
    const char* applicationId;
    const char* iconName;
};

}  // namespace dorvane::player
