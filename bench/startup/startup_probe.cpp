// Starts a window program and measures, on the X display it runs on, the time from the start of
// its process to the mapping of its window (Qt paints the window as it maps it), and the peak
// resident memory of the process.
//
//   startup_probe WINDOW_TITLE PROGRAM [ARGUMENT...]
//
// Prints "<milliseconds> <peak kilobytes>". The program is ended a moment after its window
// shows, so that the peak includes the first paint.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string WindowTitle(Display* display, Window window) {
  XTextProperty property{};
  if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) return {};
  std::string title(reinterpret_cast<const char*>(property.value), property.nitems);
  XFree(property.value);
  return title;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_probe WINDOW_TITLE PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const std::string wanted = argv[1];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup_probe: no X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = Now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  double shown = -1;
  while (shown < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && WindowTitle(display, event.xmap.window) == wanted) shown = Now();
  }
  usleep(300 * 1000);
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  std::printf("%.1f %ld\n", shown - start, usage.ru_maxrss);
  XCloseDisplay(display);
  return 0;
}
