// Times a window from exec to its text on the screen: like xmapwait, it starts COMMAND and waits for the map
// of a top-level window whose title contains TITLE; then it watches that window's area in the screen image
// that Xvfb keeps in a file (Xvfb -fbdir DIR -wr: a white root, so the area is white until the window draws)
// and reports when at least MIN_DARK pixels of the area are dark (luminance under 110): the text is drawn.
//   xtextwait [--timeout S] [--min-dark N] SCREEN_FILE TITLE -- COMMAND [ARG...]
// prints "map <ms>" and "text <ms>" (or "timeout <ms>"), then ends COMMAND.
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double t0;
static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec * 1e-6;
}

static int titleContains(Display* d, Window w, const char* wanted) {
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type;
    int format, found = 0;
    unsigned long n, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success &&
        data) {
        found = strstr((char*)data, wanted) != NULL;
        XFree(data);
    }
    return found;
}

static int xerr(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

// The screen image: 32-bit pixels after the XWD header and its colour map.
struct Screen {
    const uint8_t* pixels;
    uint32_t width, height, stride;
};

static uint32_t field(const uint8_t* header, int index, int swap) {
    uint32_t v;
    memcpy(&v, header + 4 * index, 4);
    return swap ? __builtin_bswap32(v) : v;
}

static int openScreen(const char* path, struct Screen* s) {
    const int fd = open(path, O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return 0;
    const uint8_t* map = mmap(NULL, st.st_size, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED) return 0;
    const int swap = field(map, 1, 0) != 7;  // file_version is 7
    if (field(map, 11, swap) != 32) return 0;  // bits_per_pixel
    s->width = field(map, 4, swap);
    s->height = field(map, 5, swap);
    s->stride = field(map, 12, swap);
    s->pixels = map + field(map, 0, swap) + 12 * field(map, 19, swap);  // header_size + ncolors * 12
    return 1;
}

static int darkPixels(const struct Screen* s, int x, int y, int w, int h) {
    int dark = 0;
    for (int row = y; row < y + h && row < (int)s->height; ++row) {
        const uint32_t* line = (const uint32_t*)(s->pixels + (size_t)row * s->stride);
        for (int col = x; col < x + w && col < (int)s->width; ++col) {
            const uint32_t p = line[col];
            const int lum = (int)(((p >> 16) & 255) * 299 + ((p >> 8) & 255) * 587 + (p & 255) * 114) / 1000;
            dark += lum < 110;
        }
    }
    return dark;
}

int main(int argc, char** argv) {
    double timeout = 30;
    int minDark = 300, i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0 && argv[i][2]; ++i) {
        if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) timeout = atof(argv[++i]);
        else if (strcmp(argv[i], "--min-dark") == 0 && i + 1 < argc) minDark = atoi(argv[++i]);
    }
    if (argc - i < 4 || strcmp(argv[i + 2], "--") != 0) {
        fprintf(stderr, "usage: xtextwait [--timeout S] [--min-dark N] SCREEN_FILE TITLE -- COMMAND [ARG...]\n");
        return 2;
    }
    struct Screen screen;
    if (!openScreen(argv[i], &screen)) {
        fprintf(stderr, "xtextwait: %s is not a 32-bit Xvfb screen file\n", argv[i]);
        return 1;
    }
    const char* title = argv[i + 1];
    char** cmd = argv + i + 3;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xtextwait: no display\n");
        return 1;
    }
    XSetErrorHandler(xerr);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    fflush(stdout);
    t0 = now();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(cmd[0], cmd);
        _exit(127);
    }
    int status = 1, x = 0, y = 0, w = 0, h = 0, mapped = 0;
    const int fd = ConnectionNumber(d);
    while (now() - t0 < timeout * 1e3) {
        while (!mapped && XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type == MapNotify && titleContains(d, ev.xmap.window, title)) {
                XWindowAttributes a;
                Window child;
                XGetWindowAttributes(d, ev.xmap.window, &a);
                XTranslateCoordinates(d, ev.xmap.window, root, 0, 0, &x, &y, &child);
                w = a.width;
                h = a.height;
                mapped = 1;
                printf("map %.1f\n", now() - t0);
                fflush(stdout);
            }
        }
        if (mapped) {
            if (darkPixels(&screen, x, y, w, h) >= minDark) {
                printf("text %.1f\n", now() - t0);
                status = 0;
                break;
            }
            usleep(200);
            continue;
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            printf("exited %.1f\n", now() - t0);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = {0, 20000};
        select(fd + 1, &fds, NULL, NULL, &tv);
    }
    if (status) printf("timeout %.1f\n", now() - t0);
    fflush(stdout);
    kill(pid, SIGTERM);
    for (int k = 0; k < 100; ++k) {
        if (waitpid(pid, NULL, WNOHANG) == pid) return status;
        usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    return status;
}
