// SPDX-License-Identifier: Zlib
#include "platform/host/device_watcher.h"

#if defined(__linux__)
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#endif

#include <utility>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace host {

#if defined(__linux__)

DeviceWatcher::DeviceWatcher(std::vector<Folder> watchedFolders, std::chrono::milliseconds minimumGap,
                             std::function<void()> wakeFunction, PollFunction pollWith)
    : folders(std::move(watchedFolders)),
      folderWatches(folders.size(), -1),
      awaited(folders.size()),
      gap(minimumGap),
      wake(std::move(wakeFunction)),
      pollFunction(pollWith != nullptr ? pollWith : &::poll),
      controlFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (controlFd < 0) {
        return;
    }
    inotifyFd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (inotifyFd >= 0) {
        WatchMissingFolders();
    }
    running = true;
    thread = std::thread([this] { ThreadMain(); });
    pthread_setname_np(thread.native_handle(), "padui-devices");
}

DeviceWatcher::~DeviceWatcher()
{
    if (running) {
        stopping = true;
        Signal();
        thread.join();
    }
    for (Device& device : devices) {
        close(device.fd);
    }
    for (Device& device : newDevices) {
        close(device.fd);
    }
    if (inotifyFd >= 0) {
        close(inotifyFd);
    }
    if (controlFd >= 0) {
        close(controlFd);
    }
}

std::vector<std::string> DeviceWatcher::WatchDevices(const std::vector<std::string>& paths)
{
    std::vector<Device> opened;
    std::vector<std::string> failed;
    for (const std::string& path : paths) {
        const int fd = Running() ? open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        if (fd < 0) {
            failed.push_back(path);
        } else {
            opened.push_back(Device{path, fd});
        }
    }
    {
        const std::lock_guard<std::mutex> lock(handover);
        for (Device& stale : newDevices) {
            close(stale.fd);
        }
        newDevices = std::move(opened);
        newDevicesWaiting = true;
    }
    Signal();
    return failed;
}

void DeviceWatcher::Signal() const
{
    const std::uint64_t one = 1;
    if (controlFd >= 0) {
        [[maybe_unused]] const ssize_t written = write(controlFd, &one, sizeof one);
    }
}

void DeviceWatcher::TakeNewDevices()
{
    std::vector<Device> taken;
    {
        const std::lock_guard<std::mutex> lock(handover);
        if (!newDevicesWaiting) {
            return;
        }
        taken = std::move(newDevices);
        newDevices.clear();
        newDevicesWaiting = false;
    }
    for (Device& old : devices) {
        close(old.fd);
    }
    devices = std::move(taken);
}

// Watches the folder, or else waits for it in its nearest existing parent. Says whether the
// folder itself is watched now.
bool DeviceWatcher::WatchFolder(std::size_t index)
{
    constexpr std::uint32_t kFolderNews = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM | IN_MASK_ADD;
    // Masks only ever grow (IN_MASK_ADD): a parent can be a watched folder of its own.
    constexpr std::uint32_t kArrivals = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR | IN_MASK_ADD;
    constexpr int kAttempts = 16;  // a path step made and removed again and again gives up
    const std::string& path = folders[index].path;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int watch = inotify_add_watch(inotifyFd, path.c_str(), kFolderNews);
        if (watch >= 0) {
            folderWatches[index] = watch;
            awaited[index] = Awaited{};
            return true;
        }
        std::string below = path;
        awaited[index] = Awaited{};
        for (std::size_t slash = below.find_last_of('/'); slash != std::string::npos && slash > 0;
             slash = below.find_last_of('/')) {
            const std::string parent = below.substr(0, slash);
            const int parentWatch = inotify_add_watch(inotifyFd, parent.c_str(), kArrivals);
            if (parentWatch >= 0) {
                awaited[index] = Awaited{parentWatch, below.substr(slash + 1)};
                break;
            }
            below = parent;
        }
        // The step below the parent may have been made between the two watches: then look again.
        if (awaited[index].watch < 0 || access(below.c_str(), F_OK) != 0) {
            return false;
        }
    }
    return false;
}

// Watches again the folders that are missing; one that appeared is a device change.
unsigned DeviceWatcher::WatchMissingFolders()
{
    unsigned reasons = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (folderWatches[i] < 0 && WatchFolder(i)) {
            reasons |= kDeviceChange;
        }
    }
    return reasons;
}

unsigned DeviceWatcher::FolderChange(int watch, std::uint32_t mask, const std::string& name)
{
    if ((mask & IN_Q_OVERFLOW) != 0) {
        return kDeviceChange | WatchMissingFolders();  // news were lost: anything may have changed
    }
    const bool lost = (mask & IN_IGNORED) != 0;  // the watched folder went (or its file system)
    unsigned reasons = 0;
    bool lookAgain = false;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (folderWatches[i] >= 0 && folderWatches[i] == watch) {
            if (lost) {
                folderWatches[i] = -1;
                reasons |= kDeviceChange;
                lookAgain = true;
            } else if (name.rfind(folders[i].namePrefix, 0) == 0) {
                reasons |= kDeviceChange;
            }
        } else if (folderWatches[i] < 0 && awaited[i].watch == watch && (lost || name == awaited[i].name)) {
            lookAgain = true;
        }
    }
    if (lookAgain) {
        reasons |= WatchMissingFolders();
    }
    return reasons;
}

unsigned DeviceWatcher::ReadFolderChanges()
{
    alignas(inotify_event) char buffer[4096];
    unsigned reasons = 0;
    for (;;) {
        const ssize_t length = read(inotifyFd, buffer, sizeof buffer);
        if (length <= 0) {
            return reasons;
        }
        for (ssize_t offset = 0; offset < length;) {
            const auto* change = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + change->len);
            reasons |= FolderChange(change->wd, change->mask, change->len > 0 ? change->name : "");
        }
    }
}

// Reads and drops the input of every device that has some; a device that failed or went away
// is closed and reported, so that the loop lets SDL notice.
unsigned DeviceWatcher::DrainDevices(const std::vector<short>& revents)
{
    unsigned reasons = 0;
    std::vector<Device> kept;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        Device& device = devices[i];
        bool gone = (revents[i] & (POLLERR | POLLHUP | POLLNVAL)) != 0;
        if ((revents[i] & POLLIN) != 0) {
            reasons |= kInput;
            char buffer[4096];
            for (;;) {
                const ssize_t length = read(device.fd, buffer, sizeof buffer);
                if (length > 0) {
                    continue;
                }
                gone = gone || length == 0 || (errno != EAGAIN && errno != EINTR);
                break;
            }
        }
        if (gone) {
            reasons |= kInput;
            close(device.fd);
        } else {
            kept.push_back(device);
        }
    }
    devices = std::move(kept);
    return reasons;
}

void DeviceWatcher::Deliver(unsigned reasons)
{
    if (pendingReasons.fetch_or(reasons) == 0) {
        wakes.fetch_add(1);
        wake();
    }
}

// The last news of the helper thread: from now on nothing is watched.
void DeviceWatcher::Fail(int code)
{
    failure = code != 0 ? code : EIO;
    Deliver(kWatchingFailed);
}

void DeviceWatcher::ThreadMain()
{
    using Clock = std::chrono::steady_clock;
    auto lastWake = Clock::now() - gap;
    unsigned gathered = 0;
    while (!stopping) {
        const auto now = Clock::now();
        const bool holding = now < lastWake + gap;
        if (gathered != 0 && !holding) {
            Deliver(gathered);
            gathered = 0;
            lastWake = now;
            continue;
        }
        // While a wake is held back the devices are not looked at: their input waits in
        // the kernel (SDL's copy too) until the gap is over.
        std::vector<pollfd> watched{{controlFd, POLLIN, 0}, {inotifyFd, POLLIN, 0}};
        if (!holding) {
            for (const Device& device : devices) {
                watched.push_back({device.fd, POLLIN, 0});
            }
        }
        const int timeout =
            holding ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(lastWake + gap - now).count()) : -1;
        if (pollFunction(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) {
            Fail(errno);
            return;
        }
        if ((watched[0].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = read(controlFd, &count, sizeof count);
            TakeNewDevices();
            continue;  // the device list may have changed under the poll's results
        }
        if ((watched[1].revents & POLLIN) != 0) {
            gathered |= ReadFolderChanges();
        }
        if (!holding) {
            std::vector<short> revents;
            for (std::size_t i = 2; i < watched.size(); ++i) {
                revents.push_back(watched[i].revents);
            }
            gathered |= DrainDevices(revents);
        }
    }
}

#else  // no helper thread on this host: nothing wakes, every device counts as unwatchable

DeviceWatcher::DeviceWatcher(std::vector<Folder> watchedFolders, std::chrono::milliseconds minimumGap,
                             std::function<void()> wakeFunction, PollFunction pollWith)
    : folders(std::move(watchedFolders)), gap(minimumGap), wake(std::move(wakeFunction)), pollFunction(pollWith)
{
}

DeviceWatcher::~DeviceWatcher() = default;

std::vector<std::string> DeviceWatcher::WatchDevices(const std::vector<std::string>& paths)
{
    return paths;
}

#endif

}  // namespace host

}  // namespace padui_names
