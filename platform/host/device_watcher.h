// SPDX-License-Identifier: Zlib
#pragma once
// Watches input devices from one helper thread, so that the event loop can sleep while no
// device has anything to say. Three kinds of news wake the loop: a watched device node has
// input (or went away); a node appeared or went in a watched folder; the watching itself
// failed. The helper thread only reads and throws away its own copy of the input; whoever owns
// the devices (SDL) reads them on the loop's thread.
//
// A watched folder need not exist all along (a pad's arrival can make /dev/input, and it can
// go and come back): while it is missing, its nearest existing parent folder is watched for it,
// and when it appears it is watched again and counts as a device change. A folder whose watch
// is lost (removed, unmounted) and a queue of folder news that overflowed count as a device
// change as well, since nodes may have come or gone unseen.
//
// When waiting fails (poll reports an error other than an interruption, e.g. out of
// descriptors), the helper thread ends with one last wake, kWatchingFailed; FailureCode() gives
// the errno. From then on Running() is false and every device counts as one it cannot watch,
// so the loop falls back to timed updates.
//
// Wakes are coalesced: after one, the next comes only when the loop has taken the reasons
// (TakeWakeReasons), and never sooner than `minimumGap` after the one before. While a wake is
// held back, the helper thread does not look at the devices at all, so a device that reports
// without pause (some pads stream reports even untouched) costs at most one wake of each
// thread per gap.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pollfd;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace host {

class DeviceWatcher {
public:
    enum WakeReason : unsigned {
        kInput = 1,           // a watched device had input, or failed (pulled out)
        kDeviceChange = 2,    // a node appeared, went or changed in a watched folder
        kWatchingFailed = 4,  // the helper thread ended: nothing is watched any more
    };
    struct Folder {
        std::string path;
        std::string namePrefix;  // only names that start with it count; empty for all
    };

    // The helper thread's wait (the host's poll unless a test gives another).
    using PollFunction = int (*)(struct pollfd* fds, unsigned long count, int timeoutMs);

    // `wake` is called on the helper thread.
    DeviceWatcher(std::vector<Folder> folders, std::chrono::milliseconds minimumGap, std::function<void()> wake,
                  PollFunction poll = nullptr);
    ~DeviceWatcher();
    DeviceWatcher(const DeviceWatcher&) = delete;
    DeviceWatcher& operator=(const DeviceWatcher&) = delete;

    // False where this host has no way to watch (no thread could start), and after the
    // watching failed: then no device wakes anybody.
    bool Running() const { return running && failure.load() == 0; }
    // The errno that ended the watching; 0 while it runs.
    int FailureCode() const { return failure.load(); }
    // Replaces the watched devices. Returns the paths that could not be opened for reading;
    // those wake nobody.
    std::vector<std::string> WatchDevices(const std::vector<std::string>& paths);
    // The reasons gathered since the last call (WakeReason bits); allows the next wake.
    unsigned TakeWakeReasons() { return pendingReasons.exchange(0); }
    bool HasWakeReasons() const { return pendingReasons.load() != 0; }
    // Wakes delivered so far (for tests and measurements).
    unsigned long WakeCount() const { return wakes.load(); }

private:
    struct Device {
        std::string path;
        int fd = -1;
    };

    // A missing folder is waited for in its nearest existing parent: the watch there and the
    // name of the next path step below it.
    struct Awaited {
        int watch = -1;
        std::string name;
    };

    void ThreadMain();
    bool WatchFolder(std::size_t index);
    unsigned WatchMissingFolders();
    unsigned ReadFolderChanges();
    unsigned FolderChange(int watch, std::uint32_t mask, const std::string& name);
    unsigned DrainDevices(const std::vector<short>& revents);
    void TakeNewDevices();
    void Deliver(unsigned reasons);
    void Fail(int code);
    void Signal() const;

    std::vector<Folder> folders;
    std::vector<int> folderWatches;  // inotify watch descriptor per folder, -1 while missing
    std::vector<Awaited> awaited;    // per folder, while it is missing
    const std::chrono::milliseconds gap;
    const std::function<void()> wake;
    const PollFunction pollFunction;
    int controlFd = -1;
    int inotifyFd = -1;
    bool running = false;
    std::atomic<bool> stopping{false};
    std::atomic<unsigned> pendingReasons{0};
    std::atomic<unsigned long> wakes{0};
    std::atomic<int> failure{0};

    std::mutex handover;             // guards the two members below
    std::vector<Device> newDevices;  // opened by WatchDevices, taken by the thread
    bool newDevicesWaiting = false;
    std::vector<Device> devices;  // the helper thread's own
    std::thread thread;
};

}  // namespace host

}  // namespace padui_names
