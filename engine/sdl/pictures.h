#pragma once

// The pictures a renderer draws: image files decoded on worker threads into the texture
// format, uploaded on the renderer's own thread, and held while the tree names them.
// Decoding is the slow part of showing a picture, so it is done side by side when a frame
// needs several at once, and ahead of time, in idle time, for the pictures the tree holds
// hidden (the states a room has not shown yet).

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::sdl {

// Reads an image file into a new surface of the given pixel format; null when the file
// cannot be read or decoded within the limits (picturefile.h). Tells, if asked, whether
// the file has no transparency at all. Safe on any thread.
SDL_Surface* decodePicture(const std::filesystem::path& file, Uint32 format,
                           bool* opaque = nullptr);

class PictureStore {
  public:
    // A picture as the game names it, and whether its "@2x" file is wanted.
    using Key = std::pair<std::string, bool>;

    struct Counts {
        uint64_t decoded = 0;       // files decoded, whoever asked
        uint64_t decodedAhead = 0;  // of those, decoded before any frame needed them
        uint64_t uploaded = 0;      // textures filled
        uint64_t reused = 0;        // of those, filled into a texture another picture let go
    };

    // Decodes on this many threads besides the renderer's own (0: on the caller only).
    PictureStore(SDL_Renderer* renderer, std::vector<std::filesystem::path> roots, int workers);
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // A sensible number of decoding threads for this machine.
    static int defaultWorkers();

    struct Texture {
        SDL_Texture* texture = nullptr;  // null for a placeholder or one not ready
        int w = 0, h = 0;
        bool opaque = false;  // no pixel lets through what is beneath
    };
    // The texture of a picture made ready.
    Texture texture(const Key& key) const;
    // The file a ready picture was read from; empty for a placeholder or one not held.
    std::string fileOf(const std::string& path) const;
    std::string fileOf(const Key& key) const;
    // The paths of the pictures held as textures.
    std::vector<std::string> held() const;

    // Lets go of every picture whose path is not named, at whatever stage it is.
    void keepOnly(const std::unordered_set<std::string>& named);
    // Makes the pictures ready to draw now, decoding the missing ones side by side (this
    // thread taking its share); returns how many decodes it had to wait for. The wait
    // ends: every decode does, reading a bounded file and decoding within the limits.
    int makeReady(const std::vector<Key>& keys);
    // Queues pictures to be decoded in idle time.
    void decodeAhead(const std::vector<Key>& keys);
    // Uploads pictures decoded ahead until the deadline (in SDL performance-counter
    // milliseconds), at least one; true while some are still decoding or waiting.
    bool uploadAhead(double untilMs);
    // Some pictures are queued, decoding or waiting to be uploaded.
    bool pending() const;
    // Called on a worker thread whenever a picture decoded ahead is ready to upload.
    void onDecoded(std::function<void()> wake);

    Counts counts() const;
    // The pixel format pictures are decoded into.
    Uint32 format() const { return format_; }

    static double nowMs();

  private:
    enum class Stage { Queued, Decoding, Decoded, Ready };
    struct Entry {
        Stage stage = Stage::Queued;
        bool ahead = true;    // asked for by idle time only, so far
        uint64_t ticket = 0;  // tells a decode of this entry from one of a dropped twin
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        Texture shown;
        std::string file;
    };
    struct Spare {
        SDL_Texture* texture;
        int w, h;
        bool kept;  // survived one keepOnly already
    };

    void work();
    // Decodes one queued entry; the lock is held on entry and on return.
    void decode(std::unique_lock<std::mutex>& lock, const Key& key, Entry& entry);
    void upload(Entry& entry);
    void freeSpares(bool all);
    bool pendingLocked() const;

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> roots_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;

    mutable std::mutex mutex_;
    std::condition_variable queued_, decoded_;
    std::deque<Key> queue_;
    std::map<Key, Entry> entries_;
    uint64_t nextTicket_ = 1;
    bool stopping_ = false;
    std::function<void()> wake_;
    Counts counts_;
    std::vector<std::thread> workers_;

    // The files that could not be drawn and have been named on standard error.
    std::set<std::string> reported_;

    // Textures let go of, kept a moment for a picture of the same size to fill.
    std::vector<Spare> spares_;
    bool trimDue_ = false;  // memory was let go of since the heaps were last trimmed
};

}  // namespace engine::sdl
