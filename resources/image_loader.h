// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Reading and decoding image files on worker threads, so that the loop's thread never waits
/// for a disk or a decoder. A load names a file and the largest size it is shown at; a worker
/// reads the file whole into memory (a file that changes meanwhile is read once, whole or
/// not), decodes it with SDL_image and scales it down to fit that size with linear filtering.
/// The surface, or the error, comes back to the loop's thread through PostToLoop, in one wake
/// for all that finished together; turning it into a texture is the receiver's work there.
/// A load cancelled before its result arrives is never delivered: a job still waiting is taken
/// off the queue, and a result already on its way is freed unseen.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_PixelFormat;
struct SDL_Thread;

namespace sdl {

/// A small pool of worker threads that decode image files for the loop's thread.
class ImageLoader {
public:
    /// Names one load, for cancelling it; 0 is never a load.
    using LoadId = std::uint64_t;
    /// Receives a load's result on the loop's thread: the decoded surface (shared, freed when the
    /// last holder lets go), or null with SDL's error text.
    using Delivery = std::function<void(std::shared_ptr<SDL_Surface> surface, const std::string& error)>;

    /// Starts `threads` workers (at least one), at a low priority: the loop's thread comes first.
    explicit ImageLoader(int threads = 1);
    /// Stops the workers after the file each is decoding; loads not yet delivered are dropped.
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    /// Loop's thread: queues the file at `path` (already found) to be decoded and scaled down to fit
    /// `maxWidth` x `maxHeight` (0 for either: its own size); `deliver` runs on the loop's thread.
    /// A load `ahead` (of a picture not yet in sight) waits until no other load waits.
    LoadId Load(const std::string& path, int maxWidth, int maxHeight, Delivery deliver, bool ahead = false);
    /// Loop's thread: the load's result will not be delivered; an unknown or finished load is ignored.
    void Cancel(LoadId id);
    /// Loop's thread: a load ahead that still waits is taken like any other load (its picture came
    /// into sight); anything else is ignored.
    void Hurry(LoadId id);
    /// Loop's thread: loads neither delivered nor cancelled yet.
    std::size_t Pending() const;
    /// Loop's thread: loads neither delivered nor cancelled yet, of every loader in the process
    /// (the shared one included, without starting it): what a test waits for before it looks.
    static std::size_t PendingInAll();

    /// The process's shared pool of two workers, started on first use.
    static ImageLoader& Shared();

private:
    struct Job {
        LoadId id = 0;
        std::string path;
        int maxWidth = 0;
        int maxHeight = 0;
    };
    /// What the workers and the results on their way share; it outlives the loader while a result
    /// is queued for the loop.
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Job> jobs;
        std::deque<Job> aheadJobs;  ///< taken when `jobs` is empty
        bool stopping = false;
        std::unordered_map<LoadId, Delivery> waiting;  ///< loop's thread only
    };

    static void Work(const std::shared_ptr<State>& state);
    /// A worker thread's entry: takes the heap copy of the shared state it is given.
    static int RunWorker(void* state);
    static void Deliver(State& state, LoadId id, const std::shared_ptr<SDL_Surface>& surface, const std::string& error);

    std::shared_ptr<State> state = std::make_shared<State>();
    /// SDL shares one description of each pixel format among all surfaces, made by the first
    /// and freed by the last under a lock of its own; the ones decoders make are kept here for
    /// the loader's life, so that none is made on a worker and freed on the loop's thread.
    std::vector<SDL_PixelFormat*> keptFormats;
    /// SDL's threads, not the standard library's: SDL frees what it keeps for a thread of its own
    /// (the error text) when the thread ends.
    std::vector<SDL_Thread*> workers;
    LoadId lastId = 0;
};

/// Reads the whole file, decodes it and scales it down (linear filtering, proportions kept) to
/// fit `maxWidth` x `maxHeight` when it is larger; 0 for either keeps its size. Null with
/// `error` filled in when the file cannot be read, its header declares a picture beyond the
/// size limit (nothing is decoded then), or it cannot be decoded or scaled down. Safe on any
/// thread.
SDL_Surface* DecodeImageFile(const std::string& path, int maxWidth, int maxHeight, std::string& error);

}  // namespace sdl
