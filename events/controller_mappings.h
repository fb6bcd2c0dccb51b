// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Controller mappings a program adds while it runs: from a file it names, from the two
/// environment variables SDL reads when it starts (read again at the moment of the call), or
/// one mapping string (such as a PadMappingScreen hands back). The format is the community
/// mappings database's: one line per pad, "GUID,name,a:b0,b:b1,...,platform:Linux,"; lines
/// for another platform are left out, lines starting with '#' are comments.
///
/// Each call logs one line: how many mappings were added, or why none were (a file that cannot
/// be read, a text with no line that reads as a mapping), and the program goes on. A pad that
/// is open as a game controller takes a new mapping for it at once (SDL remaps it); a pad that
/// had no mapping and has one now is handed to the game controller handler as if it had just
/// been plugged in, so it gives actions from then on. Loop's thread, with SDL's game
/// controller subsystem running.

#include <string>

namespace sdl {

/// Adds controller mappings at run time, with one logged line per call.
class ControllerMappings {
public:
    /// Adds the mappings of a file in the database format. Returns how many SDL took as new
    /// (0 when every one was known already), or -1 when the file cannot be read or holds no
    /// line that reads as a mapping.
    static int AddFromFile(const std::string& path);
    /// Adds what SDL_GAMECONTROLLERCONFIG (mapping lines) and SDL_GAMECONTROLLERCONFIG_FILE (a
    /// file of them) hold now; a variable that is not set is left out without a line. Returns
    /// how many were added, or -1 when a variable is set and nothing could be read from it.
    static int AddFromEnvironment();
    /// Adds mapping lines given as text (one or more); `source` names them in the logged line.
    /// Returns what AddFromFile returns.
    static int AddFromText(const std::string& text, const std::string& source);
};

}  // namespace sdl
