// SPDX-License-Identifier: Zlib
#include "resources/image_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/log.h"
#include "events/loop_services.h"
#include "resources/image_header.h"

namespace sdl {

namespace {

// The size that fits into the bounds with the proportions kept, never larger than the picture.
bool FittedSize(int width, int height, int maxWidth, int maxHeight, int& fittedWidth, int& fittedHeight)
{
    // False means no scaling is needed or possible: a bound of 0 or less on either side lifts both
    // limits, an empty picture has no ratio, and one within both bounds is not enlarged.
    if (maxWidth <= 0 || maxHeight <= 0 || width <= 0 || height <= 0 || (width <= maxWidth && height <= maxHeight)) {
        return false;
    }
    // The tighter side decides: 4000 x 3000 into 200 x 200 gives min(0.05, 0.067) = 0.05, so 200 x
    // 150.
    const double scale = std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
    // A very thin picture could round to nothing: 1000 x 1 into 100 x 100 gives a height of
    // lround(0.1) = 0, raised to 1.
    fittedWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    fittedHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    return true;
}

// The picture scaled down to fit, or the picture itself when it fits. Null, with `error`
// filled in, when it does not fit and cannot be scaled: a picture larger than its receiver
// asked for would hold memory the receiver never counted on.
SDL_Surface* ScaleDown(SDL_Surface* picture, int maxWidth, int maxHeight, std::string& error)
{
    int width = 0;
    int height = 0;
    if (!FittedSize(picture->w, picture->h, maxWidth, maxHeight, width, height)) {
        return picture;
    }
    // Linear stretching works on 32-bit pixels of one format on both sides.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* scaled =
        source != nullptr ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (scaled != nullptr && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) != 0) {
        SDL_FreeSurface(scaled);
        scaled = nullptr;
    }
    if (scaled == nullptr) {
        error = "the picture of " + std::to_string(picture->w) + " x " + std::to_string(picture->h) +
                " could not be scaled down to " + std::to_string(width) + " x " + std::to_string(height) +
                ", error=" + SDL_GetError();
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(picture);
    return scaled;
}

}  // namespace

SDL_Surface* DecodeImageFile(const std::string& path, int maxWidth, int maxHeight, std::string& error)
{
    // SDL reads a folder as a file of no end; only a regular file is read.
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) {
        error = "not a regular file";
        return nullptr;
    }
    std::size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (data == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // A folder reads as no bytes on some systems; SDL refuses memory of no bytes.
    SDL_RWops* bytes = size == 0 || size > static_cast<std::size_t>(SDL_MAX_SINT32)
                           ? nullptr
                           : SDL_RWFromConstMem(data, static_cast<int>(size));
    if (bytes == nullptr) {
        SDL_free(data);
        error = size == 0 ? "no bytes could be read" : "the file is too large";
        return nullptr;
    }
    error = RefusedImageSize(static_cast<const unsigned char*>(data), size, path);
    if (!error.empty()) {
        SDL_RWclose(bytes);
        SDL_free(data);
        return nullptr;
    }
    // Typed by the name's extension, as loading by name is: TGA is known by nothing else.
    const std::string extension = std::filesystem::path(path).extension().string();
    const std::string type = extension.empty() ? std::string() : extension.substr(1);
    SDL_Surface* picture = IMG_LoadTyped_RW(bytes, 1, type.c_str());
    SDL_free(data);
    if (picture == nullptr) {
        error = IMG_GetError();
        return nullptr;
    }
    return ScaleDown(picture, maxWidth, maxHeight, error);
}

namespace {
// Loop's thread only, like every loader's waiting list it counts.
std::size_t& LoadsInFlight()
{
    static std::size_t inFlight = 0;
    return inFlight;
}
}  // namespace

std::size_t ImageLoader::PendingInAll()
{
    return LoadsInFlight();
}

ImageLoader::ImageLoader(int threads)
{
    // Taken here, on the loop's thread: SDL_RegisterEvents is not safe from other threads.
    LoopWakeEvent();
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888,
          SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24,
          SDL_PIXELFORMAT_INDEX1MSB, SDL_PIXELFORMAT_INDEX4MSB, SDL_PIXELFORMAT_INDEX8}) {
        if (SDL_PixelFormat* kept = SDL_AllocFormat(format)) {
            keptFormats.push_back(kept);
        }
    }
    for (int i = 0; i < std::max(1, threads); ++i) {
        // Each thread gets its own heap copy of the shared pointer, deleted by RunWorker, or here
        // when no thread started to take it.
        auto* shared = new std::shared_ptr<State>(state);
        if (SDL_Thread* worker = SDL_CreateThread(&ImageLoader::RunWorker, "padui image loader", shared)) {
            workers.push_back(worker);
        } else {
            delete shared;
            Log("ImageLoader: SDL_CreateThread failed, error=%s\n", SDL_GetError());
        }
    }
}

ImageLoader::~ImageLoader()
{
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->stopping = true;
        state->jobs.clear();
        state->aheadJobs.clear();
    }
    state->wake.notify_all();
    for (SDL_Thread* worker : workers) {
        SDL_WaitThread(worker, nullptr);
    }
    LoadsInFlight() -= state->waiting.size();
    state->waiting.clear();
    for (SDL_PixelFormat* kept : keptFormats) {
        SDL_FreeFormat(kept);
    }
}

ImageLoader& ImageLoader::Shared()
{
    // Two: a library scrolled at the repeat rate shows about 100 new covers a second.
    static ImageLoader shared(2);
    return shared;
}

ImageLoader::LoadId ImageLoader::Load(const std::string& path, int maxWidth, int maxHeight, Delivery deliver,
                                      bool ahead)
{
    const LoadId id = ++lastId;
    state->waiting.emplace(id, std::move(deliver));
    ++LoadsInFlight();
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        (ahead ? state->aheadJobs : state->jobs).push_back(Job{id, path, maxWidth, maxHeight});
    }
    state->wake.notify_one();
    return id;
}

void ImageLoader::Cancel(LoadId id)
{
    if (state->waiting.erase(id) == 0) {
        return;
    }
    --LoadsInFlight();
    const std::lock_guard<std::mutex> lock(state->mutex);
    for (std::deque<Job>* jobs : {&state->jobs, &state->aheadJobs}) {
        jobs->erase(std::remove_if(jobs->begin(), jobs->end(), [id](const Job& job) { return job.id == id; }),
                    jobs->end());
    }
}

void ImageLoader::Hurry(LoadId id)
{
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        auto& ahead = state->aheadJobs;
        const auto job =
            std::find_if(ahead.begin(), ahead.end(), [id](const Job& waiting) { return waiting.id == id; });
        if (job == ahead.end()) {
            return;
        }
        // Joins the back of the normal queue under its old id, so its delivery still matches: with
        // jobs {5} and aheadJobs {6, 7}, Hurry(7) leaves {5, 7} and {6}.
        state->jobs.push_back(std::move(*job));
        ahead.erase(job);
    }
    state->wake.notify_one();
}

std::size_t ImageLoader::Pending() const
{
    return state->waiting.size();
}

int ImageLoader::RunWorker(void* state)
{
    const std::unique_ptr<std::shared_ptr<State>> shared(static_cast<std::shared_ptr<State>*>(state));
    // Decoding waits when the loop's thread needs the processor for a frame.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    Work(*shared);
    return 0;
}

void ImageLoader::Work(const std::shared_ptr<State>& state)
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            // The condition is tested again after each wake, since a wait can end without a notify
            // and another worker may have taken the job.
            state->wake.wait(lock,
                             [&] { return state->stopping || !state->jobs.empty() || !state->aheadJobs.empty(); });
            if (state->stopping) {
                return;
            }
            std::deque<Job>& queue = state->jobs.empty() ? state->aheadJobs : state->jobs;
            job = std::move(queue.front());
            queue.pop_front();
        }
        // The lock is released by now, so a slow decode blocks neither Load nor the other workers.
        std::string error;
        std::shared_ptr<SDL_Surface> surface(DecodeImageFile(job.path, job.maxWidth, job.maxHeight, error),
                                             SDL_FreeSurface);
        const std::lock_guard<std::mutex> lock(state->mutex);
        // Posted under the lock: once the loader stops, no worker posts again.
        if (!state->stopping) {
            // The lambda's copy of the state keeps it alive if the loader is destroyed before the
            // loop runs this.
            PostToLoop([state, id = job.id, surface, error] { Deliver(*state, id, surface, error); });
        }
    }
}

void ImageLoader::Deliver(State& state, LoadId id, const std::shared_ptr<SDL_Surface>& surface,
                          const std::string& error)
{
    const auto entry = state.waiting.find(id);
    if (entry == state.waiting.end()) {
        return;  // cancelled meanwhile; the surface goes with the last copy of this work
    }
    Delivery deliver = std::move(entry->second);
    state.waiting.erase(entry);
    --LoadsInFlight();
    deliver(surface, error);
}

}  // namespace sdl
