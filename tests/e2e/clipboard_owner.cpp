// A clipboard owner for the end-to-end tests: an application that has copied data in chosen targets
// at once (xclip offers one target only), that tells which targets other clients ask it for, and that
// can be made not to answer at all.
//
//   nolv_clipboard_owner [--silent] TARGET DATA [TARGET DATA ...]
//
// It takes the CLIPBOARD selection and prints "owner" once it has it, then "request <target>" for
// every request it gets, and "lost" when another client takes the selection (it then ends). With
// --silent it never answers a request. Data must fit in one property (no INCR).

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // a requestor that went away is no failure

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// A timestamp of the server's, as ICCCM wants for taking a selection.
Time ServerTime(Display* display, Window window) {
  const Atom property = XInternAtom(display, "NOLV_OWNER_TIME", False);
  XChangeProperty(display, window, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  XWindowEvent(display, window, PropertyChangeMask, &event);
  return event.xproperty.time;
}

}  // namespace

int main(int argc, char** argv) {
  bool silent = false;
  std::vector<std::pair<std::string, std::string>> offered;
  int i = 1;
  if (i < argc && std::string(argv[i]) == "--silent") {
    silent = true;
    ++i;
  }
  if (i == argc || (argc - i) % 2 != 0) {
    std::fprintf(stderr, "usage: %s [--silent] TARGET DATA [TARGET DATA ...]\n", argv[0]);
    return 2;
  }
  for (; i < argc; i += 2) offered.emplace_back(argv[i], argv[i + 1]);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, window, PropertyChangeMask);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom targets = XInternAtom(display, "TARGETS", False);
  const Time time = ServerTime(display, window);
  XSetSelectionOwner(display, clipboard, window, time);
  if (XGetSelectionOwner(display, clipboard) != window) {
    std::fprintf(stderr, "could not take the clipboard\n");
    return 1;
  }
  const long maxBytes = XMaxRequestSize(display) * 4 - 64;
  Say("owner");

  while (true) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == SelectionClear) {
      Say("lost");
      break;
    }
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    char* name = XGetAtomName(display, request.target);
    Say(std::string("request ") + (name != nullptr ? name : "?"));
    if (name != nullptr) XFree(name);
    if (silent) continue;

    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.display = display;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    // Clients older than ICCCM 2 give no property: the target then names it.
    answer.property = request.property != None ? request.property : request.target;
    if (request.target == targets) {
      std::vector<long> atoms{static_cast<long>(targets)};
      for (const auto& entry : offered) {
        atoms.push_back(static_cast<long>(XInternAtom(display, entry.first.c_str(), False)));
      }
      XChangeProperty(display, request.requestor, answer.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    } else {
      const std::pair<std::string, std::string>* match = nullptr;
      for (const auto& entry : offered) {
        if (XInternAtom(display, entry.first.c_str(), False) == request.target) match = &entry;
      }
      if (match != nullptr && static_cast<long>(match->second.size()) <= maxBytes) {
        XChangeProperty(display, request.requestor, answer.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(match->second.data()),
                        static_cast<int>(match->second.size()));
      } else {
        answer.property = None;
      }
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
    XFlush(display);
  }
  XCloseDisplay(display);
  return 0;
}
