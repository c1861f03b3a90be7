// Starts a program and prints the milliseconds from its exec to the first frame a wlroots
// compositor shows with something drawn in the bottom quarter of its first output (where a
// bottom bar is), then ends the program: the Wayland twin of first_map. Frames come from the
// compositor's screen copies with damage (wlr-screencopy), so it waits on the compositor, never
// polls. The output must show only its plain background there before the start.
// Usage: first_layer_frame PROGRAM [ARGS...]
#include <wayland-client.h>
#include <wlr-screencopy-unstable-v1-client-protocol.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

wl_shm* shm = nullptr;
wl_output* output = nullptr;
zwlr_screencopy_manager_v1* manager = nullptr;

void global(void*, wl_registry* r, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, wl_shm_interface.name) == 0)
        shm = static_cast<wl_shm*>(wl_registry_bind(r, name, &wl_shm_interface, 1));
    else if (std::strcmp(interface, wl_output_interface.name) == 0 && !output)
        output = static_cast<wl_output*>(wl_registry_bind(r, name, &wl_output_interface, 1));
    else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0)
        manager = static_cast<zwlr_screencopy_manager_v1*>(wl_registry_bind(
            r, name, &zwlr_screencopy_manager_v1_interface, version < 2 ? version : 2));
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {global, globalRemove};

// One frame being copied into a shared-memory buffer of its own.
struct Frame {
    bool withDamage = false;
    bool done = false, failed = false;
    uint32_t width = 0, height = 0, stride = 0, format = 0;
    void* pixels = nullptr;
    size_t size = 0;
    wl_buffer* buffer = nullptr;
};

void buffer(void* data, zwlr_screencopy_frame_v1* frame, uint32_t format, uint32_t width,
            uint32_t height, uint32_t stride) {
    auto* f = static_cast<Frame*>(data);
    f->format = format;
    f->width = width;
    f->height = height;
    f->stride = stride;
    f->size = size_t(stride) * height;
    const int fd = memfd_create("first-layer-frame", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, off_t(f->size)) != 0) {
        f->failed = true;
        return;
    }
    f->pixels = mmap(nullptr, f->size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(f->size));
    f->buffer = wl_shm_pool_create_buffer(pool, 0, int32_t(width), int32_t(height), int32_t(stride),
                                          format);
    wl_shm_pool_destroy(pool);
    close(fd);
    if (f->withDamage)
        zwlr_screencopy_frame_v1_copy_with_damage(frame, f->buffer);
    else
        zwlr_screencopy_frame_v1_copy(frame, f->buffer);
}
void flags(void*, zwlr_screencopy_frame_v1*, uint32_t) {}
void ready(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {
    static_cast<Frame*>(data)->done = true;
}
void failed(void* data, zwlr_screencopy_frame_v1*) {
    static_cast<Frame*>(data)->failed = true;
}
void damage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {}
const zwlr_screencopy_frame_v1_listener frameListener = {buffer, flags, ready, failed, damage};

// Copies the next frame (with damage: the next one that differs from the last copied).
bool copy(wl_display* display, Frame& f, bool withDamage) {
    f = Frame{};
    f.withDamage = withDamage;
    zwlr_screencopy_frame_v1* frame = zwlr_screencopy_manager_v1_capture_output(manager, 0, output);
    zwlr_screencopy_frame_v1_add_listener(frame, &frameListener, &f);
    while (!f.done && !f.failed) {
        if (wl_display_dispatch(display) < 0)
            return false;
    }
    zwlr_screencopy_frame_v1_destroy(frame);
    return f.done;
}

void release(Frame& f) {
    if (f.buffer)
        wl_buffer_destroy(f.buffer);
    if (f.pixels)
        munmap(f.pixels, f.size);
    f.buffer = nullptr;
    f.pixels = nullptr;
}

// Whether any pixel of the bottom quarter differs from the frame's bottom-left corner (the
// background a centred bar leaves clear). 32-bit pixels (the formats wlroots copies into).
bool drawnAtTheBottom(const Frame& f) {
    const auto* base = static_cast<const unsigned char*>(f.pixels);
    const uint32_t background =
        *reinterpret_cast<const uint32_t*>(base + size_t(f.stride) * (f.height - 1)) & 0xffffff;
    for (uint32_t y = f.height * 3 / 4; y < f.height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(base + size_t(f.stride) * y);
        for (uint32_t x = 0; x < f.width; ++x) {
            if ((line[x] & 0xffffff) != background)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_layer_frame PROGRAM [ARGS...]\n");
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_layer_frame: no Wayland display\n");
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!shm || !output || !manager) {
        std::fprintf(stderr, "first_layer_frame: the compositor offers no screen copies\n");
        return 1;
    }
    Frame f;
    if (!copy(display, f, false) || f.stride < f.width * 4) {
        std::fprintf(stderr, "first_layer_frame: the output cannot be copied\n");
        return 1;
    }
    if (drawnAtTheBottom(f)) {
        std::fprintf(stderr, "first_layer_frame: something is drawn at the bottom already\n");
        return 1;
    }
    release(f);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    for (;;) {
        if (!copy(display, f, true)) {
            std::fprintf(stderr, "first_layer_frame: the copy failed\n");
            break;
        }
        const bool drawn = drawnAtTheBottom(f);
        release(f);
        if (drawn) {
            const auto ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            std::printf("%.1f\n", ms.count());
            status = 0;
            break;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "first_layer_frame: the program ended\n");
            return 1;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    wl_display_disconnect(display);
    return status;
}
