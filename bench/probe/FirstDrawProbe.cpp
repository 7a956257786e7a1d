// kelbrin-first-draw: starts a program on the X display in $DISPLAY and reports
// how long after exec its window first shows its settled picture, and its peak
// resident memory.
//
//   kelbrin-first-draw [--observe=SECONDS] PROGRAM [ARG]...
//
// Drawing is seen through the DAMAGE extension: the server reports every
// rendering into the program's top-level window, whichever way the toolkit
// draws. After each burst of reports the window's pixels are read and hashed.
// The program is watched for the whole observation time; the pictures it shows
// in the second half of it are its settled pictures (a blinking caret gives
// two). "Drawn" is the first burst after which the window shows one of them.
// Exec is the moment just before fork.
//
// Prints one line: drawn_ms=… hwm_kib=… exit=… (VmHWM read before the window
// is closed with WM_DELETE_WINDOW, as a window manager would close it).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void Fail(const char* message) {
  std::fprintf(stderr, "kelbrin-first-draw: %s\n", message);
  std::exit(2);
}

// A window may be input-only (no pixels, so no damage) or gone again by the
// time a request about it arrives; such requests fail harmlessly.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

pid_t Launch(char** argv) {
  const pid_t pid = fork();
  if (pid < 0) Fail("fork failed");
  if (pid == 0) {
    execvp(argv[0], argv);
    std::perror("kelbrin-first-draw: exec");
    _exit(127);
  }
  return pid;
}

// Waits for the next X event until `deadline`; false when the time ran out.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
  while (XPending(display) == 0) {
    const double left = MillisecondsBetween(Clock::now(), deadline);
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

uint64_t PictureHash(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 0;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const std::string_view bytes(image->data, static_cast<size_t>(image->bytes_per_line) * image->height);
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  XDestroyImage(image);
  return hash;
}

long PeakResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

void RequestClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// The exit status, or -signal; the program is killed after `grace`.
int AwaitExit(pid_t pid, std::chrono::milliseconds grace) {
  const Clock::time_point deadline = Clock::now() + grace;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    usleep(2000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

struct Picture {
  Clock::time_point shown;
  uint64_t hash;
};

}  // namespace

int main(int argc, char** argv) {
  double observeSeconds = 3.0;
  int first = 1;
  if (argc > 1 && std::string_view(argv[1]).starts_with("--observe=")) {
    observeSeconds = std::strtod(argv[1] + 10, nullptr);
    ++first;
  }
  if (first >= argc) Fail("usage: kelbrin-first-draw [--observe=SECONDS] PROGRAM [ARG]...");

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the display");
  XSetErrorHandler(IgnoreError);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) Fail("the X server has no DAMAGE extension");
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point exec = Clock::now();
  const pid_t pid = Launch(argv + first);
  const Clock::time_point deadline =
      exec + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(observeSeconds));

  // Every top-level window gets its damage object when it is created, before
  // it can be mapped, so no drawing is missed; the program's is the first one
  // mapped that is not an override-redirect popup.
  std::optional<Window> window;
  std::vector<Picture> pictures;
  XEvent event;
  while (NextEvent(display, event, deadline)) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
    } else if (event.type == MapNotify && !window && !event.xmap.override_redirect) {
      window = event.xmap.window;
    } else if (event.type == damageEvent + XDamageNotify && window &&
               reinterpret_cast<XDamageNotifyEvent&>(event).drawable == *window) {
      // One picture per burst: take in every report already queued first.
      while (XPending(display) > 0) {
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root)
          XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
      }
      pictures.push_back({Clock::now(), PictureHash(display, *window)});
    }
  }
  if (!window || pictures.empty()) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    Fail("the program showed no drawn window in the observation time");
  }

  const Clock::time_point settledFrom = exec + (deadline - exec) / 2;
  std::set<uint64_t> settled;
  for (const Picture& picture : pictures)
    if (picture.shown >= settledFrom) settled.insert(picture.hash);
  if (settled.empty()) settled.insert(pictures.back().hash);  // nothing changed in the second half
  Clock::time_point drawn = pictures.back().shown;
  for (auto it = pictures.rbegin(); it != pictures.rend() && settled.count(it->hash) != 0; ++it) drawn = it->shown;

  const long hwm = PeakResidentKib(pid);
  RequestClose(display, *window);
  const int exitStatus = AwaitExit(pid, std::chrono::milliseconds(3000));
  std::printf("drawn_ms=%.2f hwm_kib=%ld exit=%d\n", MillisecondsBetween(exec, drawn), hwm, exitStatus);
  XCloseDisplay(display);
  return 0;
}
