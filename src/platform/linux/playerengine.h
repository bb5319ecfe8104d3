// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The seam between the program and its GStreamer player, a module of its
// own (dorvane-player.so) opened at the first sound: GStreamer and its
// libraries load only into a program that plays one. Plain C++ on both sides
// (no Qt, no GLib), so neither side's types cross it.
namespace dorvane::player {

// Raised whenever the seam changes; the program refuses a module of
// another version (one left from an older install).
inline constexpr int kEngineVersion = 1;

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

protected:
    ~EngineListener() = default;
};

// Every call returns at once; the work happens on the engine's thread.
class Engine {
public:
    virtual ~Engine() = default;  // stops the sound and ends the thread
    // Readies GStreamer, ahead of the first play().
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

using CreateEngine = Engine* (*)(int version, EngineListener* listener,
                                 const EngineIdentity* identity);
inline constexpr char kCreateEngineSymbol[] = "dorvanePlayerCreateEngine";

}  // namespace dorvane::player
