#include "engine/sdl/pictures.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/assets.h"
#include "engine/letterbox.h"
#include "engine/sdl/picturefile.h"

namespace engine::sdl {
namespace {
// A 256 by 256 picture at four bytes a pixel takes exactly this much. Setting the threshold by
// hand also stops glibc from raising it by itself as mapped blocks are freed.
constexpr int mappedFrom = 256 * 1024;
}  // namespace

SDL_Surface* decodePicture(const std::filesystem::path& file, Uint32 format, bool* opaque) {
    const Result<DecodedPicture> decoded = decodePictureFile(file, format);
    if (!decoded) return nullptr;
    if (opaque) *opaque = decoded->opaque;
    return decoded->surface;
}

PictureStore::PictureStore(SDL_Renderer* renderer, std::vector<std::filesystem::path> roots,
                           int workers)
    : renderer_(renderer), roots_(std::move(roots)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) {
        const auto* begin = info.texture_formats;
        const auto* end = begin + info.num_texture_formats;
        const auto has = [&](Uint32 f) { return std::find(begin, end, f) != end; };
        // OpenGL takes bytes in RGBA order as they are (as PNGs decode); the software
        // renderer draws onto a surface in ARGB order.
        const bool software = SDL_strcmp(info.name, "software") == 0;
        // Surfaces are decoded to this format and textures made in it, so an upload needs no
        // conversion. If neither branch is taken, format_ keeps its initial value.
        if (!software && has(SDL_PIXELFORMAT_ABGR8888))
            format_ = SDL_PIXELFORMAT_ABGR8888;
        else if (!has(SDL_PIXELFORMAT_ARGB8888))
            format_ = begin[0];
    }
    // Pictures are megabytes each and come and go with the scenes: each gets a mapping of
    // its own, handed back to the system when freed, instead of a place in a heap that
    // would keep the largest it ever held.
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    // Started last, since a worker reads format_ and roots_ without the lock.
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureStore::~PictureStore() {
    {
        // Set under the lock, so that a worker cannot test it, miss the notification and sleep on.
        // After the joins no worker is left, so the entries are freed without the lock.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (auto& [key, e] : entries_) {
        if (e.surface) SDL_FreeSurface(e.surface);
        if (e.shown.texture) SDL_DestroyTexture(e.shown.texture);
    }
    freeSpares(true);
}

int PictureStore::defaultWorkers() {
    // hardware_concurrency() may give 0 when it does not know. One core is left over for the
    // renderer's thread: 2 cores give 1 worker, 8 give 3, and 0 or 1 still give 1.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 3);
}

double PictureStore::nowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

PictureStore::Texture PictureStore::texture(const Key& key) const {
    const std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    return it == entries_.end() ? Texture{} : it->second.shown;
}

std::string PictureStore::fileOf(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    for (const auto& [key, e] : entries_) {
        if (key.first == path && e.shown.texture) return e.file;
    }
    return "";
}

std::string PictureStore::fileOf(const Key& key) const {
    const std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.shown.texture ? it->second.file : "";
}

std::vector<std::string> PictureStore::held() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    // A path uploaded in both resolutions is listed twice.
    for (const auto& [key, e] : entries_) {
        if (e.shown.texture) out.push_back(key.first);
    }
    return out;
}

PictureStore::Counts PictureStore::counts() const {
    const std::lock_guard lock(mutex_);
    return counts_;
}

void PictureStore::onDecoded(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

void PictureStore::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const Key key = queue_.front();
        queue_.pop_front();
        // The key may be stale: keepOnly() may have erased its entry, or makeReady() may have
        // decoded it on its own thread. Such a key is passed over.
        auto it = entries_.find(key);
        if (it != entries_.end() && it->second.stage == Stage::Queued)
            decode(lock, key, it->second);
    }
}

void PictureStore::decode(std::unique_lock<std::mutex>& lock, const Key& key, Entry& entry) {
    entry.stage = Stage::Decoding;
    const uint64_t ticket = entry.ticket;
    lock.unlock();
    std::filesystem::path file;
    if (key.second) file = findAsset(doubleResolutionName(key.first), roots_);
    if (file.empty()) file = findAsset(key.first, roots_);
    const Result<DecodedPicture> decoded =
        file.empty() ? Result<DecodedPicture>(DecodedPicture{}) : decodePictureFile(file, format_);
    SDL_Surface* surface = decoded ? decoded->surface : nullptr;
    const bool opaque = decoded && decoded->opaque;
    lock.lock();
    if (!file.empty()) ++counts_.decoded;
    // A missing file is a placeholder without a word; one that is there and cannot be
    // drawn is named, once.
    if (!decoded && reported_.insert(file.string()).second) {
        const std::string line =
            "picture \"" + file.string() + "\": " + decoded.error() + "; drawn as a grey box\n";
        std::fputs(line.c_str(), stderr);
    }
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.ticket != ticket) {
        if (surface) SDL_FreeSurface(surface);  // let go of while it was being decoded
        decoded_.notify_all();
        return;
    }
    Entry& e = it->second;
    e.stage = Stage::Decoded;
    e.surface = surface;
    e.opaque = opaque;
    e.file = surface ? file.string() : "";
    if (e.ahead && !file.empty()) ++counts_.decodedAhead;
    decoded_.notify_all();
    if (e.ahead && wake_) {
        const std::function<void()> wake = wake_;
        lock.unlock();
        wake();
        lock.lock();
    }
}

// Only the renderer's thread uploads, erases entries and touches textures and spares;
// the workers never insert or erase, so an entry outlives the unlocked upload.
void PictureStore::upload(Entry& entry) {
    std::unique_lock lock(mutex_);
    SDL_Surface* s = entry.surface;
    entry.surface = nullptr;
    // Ready even if no texture comes of it, so a failed picture is not tried again while its entry
    // lasts.
    entry.stage = Stage::Ready;
    lock.unlock();
    if (!s) return;  // missing or undecodable: a placeholder
    SDL_Texture* t = nullptr;
    bool reused = false;
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        // Textures made here share format_, so an equal size is enough for reuse; the update below
        // overwrites the old picture whole.
        if (it->w == s->w && it->h == s->h) {
            t = it->texture;
            spares_.erase(it);
            reused = true;
            break;
        }
    }
    if (!t) t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    lock.lock();
    entry.shown = {t, w, h, entry.opaque};
    if (!t) entry.file.clear();
    if (t) ++counts_.uploaded;
    if (t && reused) ++counts_.reused;
}

void PictureStore::keepOnly(const std::unordered_set<std::string>& named) {
    // Comes before the new spares are added, so that they are not aged at once. A texture let go
    // in one call is marked in the next and destroyed in the third, unless an upload reuses it or
    // uploadAhead() frees it sooner.
    freeSpares(false);
    std::vector<SDL_Texture*> letGo;
    {
        const std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (named.contains(it->first.first)) {
                ++it;
                continue;
            }
            if (it->second.surface) SDL_FreeSurface(it->second.surface);
            if (it->second.shown.texture) letGo.push_back(it->second.shown.texture);
            it = entries_.erase(it);  // one being decoded is dropped when its decode ends
        }
        std::erase_if(queue_, [this](const Key& k) { return !entries_.contains(k); });
    }
    if (!letGo.empty()) trimDue_ = true;
    for (SDL_Texture* t : letGo) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        spares_.push_back({t, w, h, false});
    }
}

int PictureStore::makeReady(const std::vector<Key>& keys) {
    std::unique_lock lock(mutex_);
    std::vector<Key> missing;
    for (const Key& k : keys) {
        auto [it, added] = entries_.try_emplace(k);
        Entry& e = it->second;
        if (added) e.ticket = nextTicket_++;
        if (e.stage == Stage::Queued || e.stage == Stage::Decoding) {
            e.ahead = false;
            missing.push_back(k);
        }
    }
    // Pushed from the last to the first, which keeps their order: A and B ahead of a queued C give
    // A, B, C. A key queued earlier is then in the queue twice, and the later one is skipped
    // because its entry is no longer Queued.
    if (!missing.empty()) {
        // First in the queue for the workers; this thread takes its share as well.
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) queue_.push_front(*it);
        queued_.notify_all();
        // After this loop no missing picture is still Queued: each is decoded or in a worker's
        // hands, so the wait below ends, without workers as well.
        for (const Key& k : missing) {
            auto it = entries_.find(k);
            if (it != entries_.end() && it->second.stage == Stage::Queued)
                decode(lock, k, it->second);
        }
        decoded_.wait(lock, [&] {
            return std::none_of(missing.begin(), missing.end(), [this](const Key& k) {
                auto it = entries_.find(k);
                return it != entries_.end() && it->second.stage == Stage::Decoding;
            });
        });
    }
    std::vector<Entry*> toUpload;
    for (const Key& k : keys) {
        auto it = entries_.find(k);
        if (it != entries_.end() && it->second.stage == Stage::Decoded)
            toUpload.push_back(&it->second);
    }
    lock.unlock();
    // upload() locks the mutex itself, so it must be free here. For a key given twice, the second
    // call finds no surface and returns.
    for (Entry* e : toUpload) upload(*e);
    return static_cast<int>(missing.size());
}

void PictureStore::decodeAhead(const std::vector<Key>& keys) {
    bool any = false;
    {
        const std::lock_guard lock(mutex_);
        for (const Key& k : keys) {
            auto [it, added] = entries_.try_emplace(k);
            if (!added) continue;
            it->second.ticket = nextTicket_++;
            queue_.push_back(k);
            any = true;
        }
    }
    if (any) queued_.notify_all();
}

bool PictureStore::uploadAhead(double untilMs) {
    std::unique_lock lock(mutex_);
    if (workers_.empty()) {
        // No one else decodes: this thread does, in the time it has.
        while (!queue_.empty() && nowMs() < untilMs) {
            const Key key = queue_.front();
            queue_.pop_front();
            auto it = entries_.find(key);
            if (it != entries_.end() && it->second.stage == Stage::Queued)
                decode(lock, key, it->second);
        }
    }
    std::vector<Entry*> decoded;
    for (auto& [key, e] : entries_) {
        if (e.stage == Stage::Decoded) decoded.push_back(&e);
    }
    lock.unlock();
    for (size_t i = 0; i < decoded.size(); ++i) {
        // If any picture is decoded, at least one goes up in each call, however late it is, so
        // uploading cannot stall.
        if (i > 0 && nowMs() >= untilMs) break;
        upload(*decoded[i]);
    }
    lock.lock();
    const bool pending = pendingLocked();
    lock.unlock();
    if (!pending) {
        // No picture is left that could reuse them. This comes before the test of trimDue_, which
        // it may set.
        freeSpares(true);
        // Once a scene's pictures have all come and gone, what the heaps hold free goes
        // back to the system.
        if (std::exchange(trimDue_, false)) malloc_trim(0);
    }
    return pending;
}

bool PictureStore::pending() const {
    const std::lock_guard lock(mutex_);
    return pendingLocked();
}

// The caller holds mutex_; locking it here again would block for ever.
bool PictureStore::pendingLocked() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& kv) { return kv.second.stage != Stage::Ready; });
}

void PictureStore::freeSpares(bool all) {
    bool freed = false;
    for (auto it = spares_.begin(); it != spares_.end();) {
        if (all || it->kept) {
            SDL_DestroyTexture(it->texture);
            it = spares_.erase(it);
            freed = true;
        } else {
            it->kept = true;
            ++it;
        }
    }
    if (freed) trimDue_ = true;
}

}  // namespace engine::sdl
