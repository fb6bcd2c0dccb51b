#pragma once
// Watches input devices from one helper thread, so that the event loop can sleep while no
// device has anything to say. Two kinds of news wake the loop: a watched device node has input
// (or went away), and a node appeared or went in a watched folder. The helper thread only
// reads and throws away its own copy of the input; whoever owns the devices (SDL) reads them
// on the loop's thread.
//
// Wakes are coalesced: after one, the next comes only when the loop has taken the reasons
// (TakeWakeReasons), and never sooner than `minimumGap` after the one before. While a wake is
// held back, the helper thread does not look at the devices at all, so a device that reports
// without pause (some pads stream reports even untouched) costs at most one wake of each
// thread per gap.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host {

class DeviceWatcher {
public:
    enum WakeReason : unsigned {
        kInput = 1,         // a watched device had input, or failed (pulled out)
        kDeviceChange = 2,  // a node appeared, went or changed in a watched folder
    };
    struct Folder {
        std::string path;
        std::string namePrefix;  // only names that start with it count; empty for all
    };

    // `wake` is called on the helper thread. Folders that do not exist are left out.
    DeviceWatcher(std::vector<Folder> folders, std::chrono::milliseconds minimumGap, std::function<void()> wake);
    ~DeviceWatcher();
    DeviceWatcher(const DeviceWatcher&) = delete;
    DeviceWatcher& operator=(const DeviceWatcher&) = delete;

    // False where this host has no way to watch (no thread could start): then nothing wakes.
    bool Running() const { return running; }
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

    void ThreadMain();
    unsigned ReadFolderChanges();
    unsigned DrainDevices(const std::vector<short>& revents);
    void TakeNewDevices();
    void Deliver(unsigned reasons);
    void Signal() const;

    std::vector<Folder> folders;
    std::vector<int> folderWatches;  // inotify watch descriptor per folder, -1 when left out
    const std::chrono::milliseconds gap;
    const std::function<void()> wake;
    int controlFd = -1;
    int inotifyFd = -1;
    bool running = false;
    std::atomic<bool> stopping{false};
    std::atomic<unsigned> pendingReasons{0};
    std::atomic<unsigned long> wakes{0};

    std::mutex handover;             // guards the two members below
    std::vector<Device> newDevices;  // opened by WatchDevices, taken by the thread
    bool newDevicesWaiting = false;
    std::vector<Device> devices;  // the helper thread's own
    std::thread thread;
};

}  // namespace host
