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

namespace host {

#if defined(__linux__)

DeviceWatcher::DeviceWatcher(std::vector<Folder> watchedFolders, std::chrono::milliseconds minimumGap,
                             std::function<void()> wakeFunction)
    : folders(std::move(watchedFolders)),
      gap(minimumGap),
      wake(std::move(wakeFunction)),
      controlFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (controlFd < 0) {
        return;
    }
    inotifyFd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    for (const Folder& folder : folders) {
        const int watch = inotifyFd < 0
                              ? -1
                              : inotify_add_watch(inotifyFd, folder.path.c_str(),
                                                  IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM);
        folderWatches.push_back(watch);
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
        const int fd = running ? open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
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
            const std::string name = change->len > 0 ? change->name : "";
            for (std::size_t i = 0; i < folders.size(); ++i) {
                if (folderWatches[i] == change->wd && name.rfind(folders[i].namePrefix, 0) == 0) {
                    reasons |= kDeviceChange;
                }
            }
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
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) {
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
                             std::function<void()> wakeFunction)
    : folders(std::move(watchedFolders)), gap(minimumGap), wake(std::move(wakeFunction))
{
}

DeviceWatcher::~DeviceWatcher() = default;

std::vector<std::string> DeviceWatcher::WatchDevices(const std::vector<std::string>& paths)
{
    return paths;
}

#endif

}  // namespace host
