// SPDX-License-Identifier: Zlib
// The device watcher with stand-in devices: named pipes play the device nodes (a write is
// input, closing the writer is the device going away) and a temporary folder plays the input
// device folder.

#include "platform/host/device_watcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "tests/support/sdl_test_env.h"

namespace {

using namespace std::chrono_literals;
using host::DeviceWatcher;

// Waits until the condition holds or two seconds pass; says whether it held.
template <typename Condition>
bool Eventually(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class StandInDevice {
public:
    explicit StandInDevice(std::string fifoPath) : path(std::move(fifoPath))
    {
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    ~StandInDevice() { Unplug(); }
    // The reader (the watcher) must be open first.
    void Connect() { writer = open(path.c_str(), O_WRONLY | O_NONBLOCK); }
    void Report() const { ASSERT_EQ(write(writer, "x", 1), 1); }
    void Unplug()
    {
        if (writer >= 0) {
            close(writer);
            writer = -1;
        }
    }
    std::string path;
    int writer = -1;
};

class DeviceWatcherTest : public ::testing::Test {
protected:
    std::unique_ptr<DeviceWatcher> Watch(std::vector<DeviceWatcher::Folder> folders = {})
    {
        return std::make_unique<DeviceWatcher>(std::move(folders), 17ms, [this] { ++wakeCalls; });
    }
    padui_test::TempDir dir;
    std::atomic<int> wakeCalls{0};
};

TEST_F(DeviceWatcherTest, QuietDeviceWakesNobodyInputWakesOnceUntilTaken)
{
    StandInDevice pad(dir.File("event0"));
    auto watcher = Watch();
    ASSERT_TRUE(watcher->Running());
    EXPECT_TRUE(watcher->WatchDevices({pad.path}).empty());
    pad.Connect();
    ASSERT_GE(pad.writer, 0);

    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(wakeCalls, 0) << "an untouched device woke the loop";

    pad.Report();
    ASSERT_TRUE(Eventually([&] { return wakeCalls == 1; }));
    // More input before the loop took the first wake: no second wake, the reasons add up.
    for (int i = 0; i < 3; ++i) {
        pad.Report();
        std::this_thread::sleep_for(30ms);
    }
    EXPECT_EQ(wakeCalls, 1);
    EXPECT_EQ(watcher->TakeWakeReasons(), DeviceWatcher::kInput);
    EXPECT_FALSE(watcher->HasWakeReasons());

    pad.Report();
    EXPECT_TRUE(Eventually([&] { return wakeCalls == 2; }));
}

// Some pads report without pause even untouched: the loop is woken at most once per gap.
TEST_F(DeviceWatcherTest, StreamingDeviceWakesAtMostOncePerGap)
{
    StandInDevice pad(dir.File("hidraw0"));
    auto watcher = Watch();
    watcher->WatchDevices({pad.path});
    pad.Connect();
    std::atomic<bool> streaming{true};
    std::thread reports([&] {
        while (streaming) {
            pad.Report();
            std::this_thread::sleep_for(500us);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 1s) {
        watcher->TakeWakeReasons();  // a loop that takes every wake at once
        std::this_thread::sleep_for(1ms);
    }
    streaming = false;
    reports.join();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LE(wakeCalls, elapsed.count() / 17 + 2) << "over " << elapsed.count() << " ms";
    EXPECT_GE(wakeCalls, 5) << "the stream stopped waking the loop";
}

TEST_F(DeviceWatcherTest, DeviceThatGoesAwayIsReportedOnceAndDropped)
{
    StandInDevice pad(dir.File("event1"));
    auto watcher = Watch();
    watcher->WatchDevices({pad.path});
    pad.Connect();
    pad.Report();
    ASSERT_TRUE(Eventually([&] { return wakeCalls == 1; }));
    watcher->TakeWakeReasons();

    pad.Unplug();
    ASSERT_TRUE(Eventually([&] { return wakeCalls == 2; }));
    EXPECT_EQ(watcher->TakeWakeReasons(), DeviceWatcher::kInput);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(wakeCalls, 2) << "a closed device kept waking the loop";
}

TEST_F(DeviceWatcherTest, UnopenablePathsAreReturnedANewListReplacesTheOld)
{
    signal(SIGPIPE, SIG_IGN);  // writing to a pipe the watcher closed fails instead
    StandInDevice first(dir.File("event2"));
    StandInDevice second(dir.File("event3"));
    auto watcher = Watch();
    EXPECT_EQ(watcher->WatchDevices({dir.File("missing"), first.path}), std::vector<std::string>{dir.File("missing")});
    first.Connect();
    ASSERT_GE(first.writer, 0);

    EXPECT_TRUE(watcher->WatchDevices({second.path}).empty());
    second.Connect();
    second.Report();
    ASSERT_TRUE(Eventually([&] { return wakeCalls == 1; }));
    watcher->TakeWakeReasons();
    [[maybe_unused]] const ssize_t ignored = write(first.writer, "x", 1);
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(wakeCalls, 1) << "a device no longer in the list woke the loop";
}

TEST_F(DeviceWatcherTest, NodesAppearingOrGoingInAWatchedFolder)
{
    const struct {
        const char* name;
        const char* prefix;
        const char* node;
        bool wakes;
    } rows[] = {
        {"AnyNode", "", "event7", true},
        {"MatchingPrefix", "hidraw", "hidraw3", true},
        {"OtherName", "hidraw", "tty5", false},
    };
    for (const auto& row : rows) {
        padui_test::TempDir folder;
        wakeCalls = 0;
        auto watcher = Watch({{folder.Path(), row.prefix}, {dir.File("no-such-folder"), ""}});
        padui_test::WriteFile(folder.File(row.node), "");
        if (row.wakes) {
            ASSERT_TRUE(Eventually([&] { return wakeCalls == 1; })) << row.name;
            EXPECT_EQ(watcher->TakeWakeReasons(), DeviceWatcher::kDeviceChange) << row.name;
            std::remove(folder.File(row.node).c_str());
            EXPECT_TRUE(Eventually([&] { return wakeCalls == 2; })) << row.name << ": removal";
        } else {
            std::this_thread::sleep_for(150ms);
            EXPECT_EQ(wakeCalls, 0) << row.name;
        }
    }
}

// The input folder need not exist all along: a pad's arrival can make it, and it can go and
// come back. Each step of a row must wake the loop with a device change.
TEST_F(DeviceWatcherTest, AFolderMadeGoneOrMadeAgainIsWatched)
{
    const struct {
        const char* name;
        const char* folder;  // below the temporary folder
        bool existsAtStart;
    } rows[] = {
        {"MadeAfterStart", "input", false},
        {"ParentMadeToo", "dev/input", false},
        {"RemovedAndMadeAgain", "input", true},
    };
    for (const auto& row : rows) {
        padui_test::TempDir root;
        const std::string folder = root.File(row.folder);
        if (row.existsAtStart) {
            ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
        }
        wakeCalls = 0;
        auto watcher = Watch({{folder, "event"}});
        int expected = 0;
        const auto step = [&](const std::string& what, const std::string& command) {
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            ++expected;
            ASSERT_TRUE(Eventually([&] { return wakeCalls == expected; })) << row.name << ": " << what;
            EXPECT_EQ(watcher->TakeWakeReasons() & DeviceWatcher::kDeviceChange, DeviceWatcher::kDeviceChange)
                << row.name << ": " << what;
        };
        if (row.existsAtStart) {
            step("folder removed", "rmdir " + folder);
        }
        step("folder made", "mkdir -p " + folder);
        padui_test::WriteFile(folder + "/event5", "");
        ASSERT_TRUE(Eventually([&] { return wakeCalls == expected + 1; })) << row.name << ": node made in it";
    }
}

// Folder news that overflowed the kernel's queue may have hidden an arrival: it counts as one,
// even when none of the news that did arrive would.
TEST_F(DeviceWatcherTest, AnOverflowOfFolderNewsIsADeviceChange)
{
    int queueLimit = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queueLimit;
    ASSERT_GT(queueLimit, 0);
    static std::atomic<bool> released{false};
    released = false;
    const DeviceWatcher::PollFunction heldBack = [](pollfd* fds, unsigned long count, int timeoutMs) {
        while (!released) {
            std::this_thread::sleep_for(1ms);
        }
        return poll(fds, count, timeoutMs);
    };
    DeviceWatcher watcher(
        {{dir.Path(), "event"}}, 17ms, [this] { ++wakeCalls; }, heldBack);
    for (int i = 0; i <= queueLimit; ++i) {
        padui_test::WriteFile(dir.File("tty" + std::to_string(i)), "");
    }
    released = true;
    ASSERT_TRUE(Eventually([&] { return wakeCalls == 1; })) << "the overflow was dropped";
    EXPECT_EQ(watcher.TakeWakeReasons(), DeviceWatcher::kDeviceChange);
}

// A failing poll (out of descriptors, say) ends the helper thread: it says so once, with a
// wake, and from then on every device counts as one it cannot watch.
TEST_F(DeviceWatcherTest, AFailingPollIsReportedOnceAndLeavesNothingWatched)
{
    static std::atomic<int> polls{0};
    polls = 0;
    const DeviceWatcher::PollFunction failing = [](pollfd*, unsigned long, int) {
        ++polls;
        errno = EINVAL;
        return -1;
    };
    StandInDevice pad(dir.File("event6"));
    DeviceWatcher watcher(
        {{dir.Path(), ""}}, 17ms, [this] { ++wakeCalls; }, failing);
    ASSERT_TRUE(Eventually([&] { return wakeCalls == 1; })) << "the thread ended silently";
    EXPECT_EQ(watcher.TakeWakeReasons(), DeviceWatcher::kWatchingFailed);
    EXPECT_EQ(watcher.FailureCode(), EINVAL);
    EXPECT_FALSE(watcher.Running());
    EXPECT_EQ(watcher.WatchDevices({pad.path}), std::vector<std::string>{pad.path});
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(wakeCalls, 1);
    EXPECT_EQ(polls, 1);
}

}  // namespace
