// SPDX-License-Identifier: Zlib
#include "events/controller_mappings.h"

#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>

#include "app/log.h"
#include "events/event_manager.h"

namespace sdl {

namespace {

// Adds controller mappings to SDL while the program runs. Files and environment variables both end
// in AddFromText, which counts the lines that look like mappings, notes which joysticks already
// are game controllers, hands the text to SDL and then announces the pads that gained a mapping.
// That note has to be taken before SDL gets the text, because the difference afterwards picks the
// pads to announce.
constexpr std::size_t kGuidDigits = 32;

// Tallies for one text; blank lines and comments enter neither.
struct LineCount {
    int understood = 0;
    int notUnderstood = 0;
};

bool IsBlankOrComment(const std::string& line)
{
    // The carriage return is in the set because std::getline removes only the newline, so an empty
    // line of a file with CRLF endings would otherwise count as not understood.
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// What SDL reads as a mapping: a GUID of 32 hex digits (or SDL's "xinput"), a name, then at
// least one "element:input" pair.
bool ReadsAsMapping(const std::string& line)
{
    const auto guidEnd = line.find(',');
    const auto nameEnd = guidEnd == std::string::npos ? std::string::npos : line.find(',', guidEnd + 1);
    if (nameEnd == std::string::npos) {
        return false;
    }
    const std::string guid = line.substr(0, guidEnd);
    const bool hex =
        guid.size() == kGuidDigits && guid.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    // The colon is looked for from the second comma on, so one inside the name does not count:
    // "xinput,Pad: One,a" has its second comma at index 15 and no colon after it, and is refused.
    return (hex || guid == "xinput") && line.find(':', nameEnd) != std::string::npos;
}

LineCount CountLines(const std::string& text)
{
    LineCount count;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (IsBlankOrComment(line)) {
            continue;
        }
        ++(ReadsAsMapping(line) ? count.understood : count.notUnderstood);
    }
    return count;
}

// Collects instance ids rather than device indexes, since an index can come to mean another device
// when pads come and go.
std::set<SDL_JoystickID> MappedPads()
{
    std::set<SDL_JoystickID> mapped;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) == SDL_TRUE) {
            mapped.insert(SDL_JoystickGetDeviceInstanceID(index));
        }
    }
    return mapped;
}

// SDL remaps the game controllers that are open, but says nothing about a plugged-in pad that
// only now has a mapping: the handler hears of it as of a pad plugged in.
void AnnounceNewlyMapped(const std::set<SDL_JoystickID>& before)
{
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) != SDL_TRUE || before.count(SDL_JoystickGetDeviceInstanceID(index)) != 0) {
            continue;
        }
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        // For a device-added event SDL defines this field as the device index, not the instance id
        // compared above.
        added.cdevice.which = index;
        // The handler is called directly, so it has dealt with the pad before AddFromText returns.
        // Without a handler the announcement is dropped.
        if (CurrentControllerHandler != nullptr) {
            CurrentControllerHandler->OnControllerEvent(added);
        }
    }
}

// False, with errno set, when the file cannot be opened or read (a folder opens, then fails).
bool ReadWholeFile(const std::string& path, std::string& text)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        return false;
    }
    char block[4096];
    std::size_t got = 0;
    // A count of 0 means either the end of the file or an error; the ferror call after the loop
    // tells them apart.
    while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) {
        text.append(block, got);
    }
    return std::ferror(file.get()) == 0;
}

}  // namespace

int ControllerMappings::AddFromFile(const std::string& path)
{
    std::string text;
    if (!ReadWholeFile(path, text)) {
        Log("GameControllers: cannot read controller mappings from %s: %s - nothing added\n", path.c_str(),
            std::strerror(errno));
        return -1;
    }
    return AddFromText(text, path);
}

int ControllerMappings::AddFromEnvironment()
{
    int added = 0;
    bool failed = false;
    if (const char* lines = SDL_getenv("SDL_GAMECONTROLLERCONFIG")) {
        const int taken = AddFromText(lines, "SDL_GAMECONTROLLERCONFIG");
        failed = taken < 0;
        added += taken < 0 ? 0 : taken;
    }
    if (const char* path = SDL_getenv("SDL_GAMECONTROLLERCONFIG_FILE")) {
        const int taken = AddFromFile(path);
        failed = failed || taken < 0;
        added += taken < 0 ? 0 : taken;
    }
    // One source failing does not hide what the other added: 3 mappings from the first variable
    // and an unreadable file give 3, an unreadable file alone gives -1, and neither variable set
    // gives 0.
    return failed && added == 0 ? -1 : added;
}

int ControllerMappings::AddFromText(const std::string& text, const std::string& source)
{
    const LineCount count = CountLines(text);
    // Empty or comment-only text stops here too, so SDL is never handed an empty block.
    if (count.understood == 0) {
        Log("GameControllers: no controller mapping in %s (%d line(s) not understood) - nothing added\n",
            source.c_str(), count.notUnderstood);
        return -1;
    }
    const std::set<SDL_JoystickID> before = MappedPads();
    // SDL reads straight from the string's memory without copying it, and the final 1 makes it
    // close the stream itself, also on failure.
    const int added =
        SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), 1);
    if (added < 0) {
        Log("GameControllers: controller mappings from %s not added: %s\n", source.c_str(), SDL_GetError());
        return -1;
    }
    // The number logged as added is SDL's, not the count of understood lines: mappings for other
    // platforms or already known ones make it smaller.
    if (count.notUnderstood > 0) {
        Log("GameControllers: %d controller mapping(s) added from %s, %d line(s) not understood\n", added,
            source.c_str(), count.notUnderstood);
    } else {
        Log("GameControllers: %d controller mapping(s) added from %s\n", added, source.c_str());
    }
    AnnounceNewlyMapped(before);
    return added;
}

}  // namespace sdl
