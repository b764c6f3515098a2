// Loaded with LD_PRELOAD by the start-up benchmark: ends the program at its first
// presented frame, having written when that was (CLOCK_MONOTONIC, in nanoseconds) to the
// file named by $NIMBLEROOT_FIRST_PRESENT. The game and the minimal program are timed
// alike, and neither needs a line of its own for it.

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static Present next = [] {
        Present p = nullptr;
        void* symbol = dlsym(RTLD_NEXT, "SDL_RenderPresent");
        std::memcpy(&p, &symbol, sizeof p);
        return p;
    }();
    if (next) next(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* file = std::getenv("NIMBLEROOT_FIRST_PRESENT")) {
        if (FILE* f = std::fopen(file, "w")) {
            std::fprintf(f, "%lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(f);
        }
    }
    _exit(0);
}
