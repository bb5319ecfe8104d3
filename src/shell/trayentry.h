// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tray program lives in a module of its own (dorvane-tray.so) that the
// `dorvane` executable opens only when it is given no command: a command
// line then never loads Qt's GUI libraries, the display's nor the sound's.
// The module shares the executable's process, so the program's name, pid,
// lock and bus name stay the executable's own.

// The module beside the executable as installed, and in the build tree.
inline constexpr const char* kTrayModuleFile = "../lib/dorvane/plugins/dorvane-tray.so";
// The one symbol the module exports: main() of the tray program.
inline constexpr const char* kTrayEntryName = "dorvaneTrayMain";

extern "C" int dorvaneTrayMain(int argc, char* argv[]);
