// A clipboard owner for the end-to-end tests: an application that has copied data in chosen targets
// at once (xclip offers one target only), that tells which targets other clients ask it for, and that
// can be made to answer badly, slowly or not at all.
//
//   nolv_clipboard_owner [OPTION ...] TARGET DATA [TARGET DATA ...]
//
// It takes the CLIPBOARD selection and prints "owner" once it has it, then "request <target>" for
// every request it gets, and "lost" when another client takes the selection (it then ends).
//
// DATA is the bytes themselves, or "@" and the name of a file that holds them (for NUL bytes and for
// data longer than an argument may be). The data of COMPOUND_TEXT and TEXT is given in UTF-8 and
// served as COMPOUND_TEXT, converted by Xlib as older toolkits do (unless --compound-text-as-is).
//
// Options:
//   --silent                  never answers a request
//   --silent-after-targets    answers TARGETS, then never answers again
//   --targets-typed-targets   gives the TARGETS list the type TARGETS instead of ATOM
//   --refuse TARGET           lists TARGET, but refuses it when asked
//   --compound-text-as-is     serves the data of COMPOUND_TEXT and TEXT as given
//   --incr CHUNK MS           sends all data by INCR, CHUNK bytes at a time, MS milliseconds apart;
//                             after SIGUSR1 it sends the remaining chunks without pause
// Without --incr, data must fit in one property.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t g_hurry = 0;

void OnHurry(int) { g_hurry = 1; }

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

std::string DataOf(const char* arg) {
  if (arg[0] != '@') return arg;
  std::FILE* file = std::fopen(arg + 1, "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "cannot read %s\n", arg + 1);
    std::exit(2);
  }
  std::string data;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) data.append(buffer, n);
  std::fclose(file);
  return data;
}

// The UTF-8 `text` as COMPOUND_TEXT.
std::string CompoundText(Display* display, const std::string& text) {
  std::string copy = text;
  char* list[] = {copy.data()};
  XTextProperty property{};
  if (Xutf8TextListToTextProperty(display, list, 1, XCompoundTextStyle, &property) != Success) {
    std::fprintf(stderr, "cannot convert %s to COMPOUND_TEXT\n", text.c_str());
    std::exit(2);
  }
  std::string bytes(reinterpret_cast<const char*>(property.value), property.nitems);
  XFree(property.value);
  return bytes;
}

struct Offer {
  std::string target;
  std::string data;
  bool refused = false;
};

// A transfer by INCR: the next chunk goes when the requestor has deleted the previous one and the
// pause has passed.
struct Transfer {
  Window requestor;
  Atom property;
  Atom type;
  std::string data;
  std::size_t sent = 0;
  bool deleted = false;
  Clock::time_point due;
};

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  bool silent = false, silentAfterTargets = false, targetsTyped = false, compoundAsIs = false;
  long chunk = 0;
  std::chrono::milliseconds pause{0};
  std::vector<std::string> refused;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    const std::string option = argv[i];
    if (option == "--silent") {
      silent = true;
    } else if (option == "--silent-after-targets") {
      silentAfterTargets = true;
    } else if (option == "--targets-typed-targets") {
      targetsTyped = true;
    } else if (option == "--compound-text-as-is") {
      compoundAsIs = true;
    } else if (option == "--refuse" && i + 1 < argc) {
      refused.emplace_back(argv[++i]);
    } else if (option == "--incr" && i + 2 < argc) {
      chunk = std::atol(argv[i + 1]);
      pause = std::chrono::milliseconds(std::atol(argv[i + 2]));
      i += 2;
    } else {
      break;
    }
  }
  if ((i == argc && refused.empty()) || (argc - i) % 2 != 0 || (chunk <= 0 && pause.count() > 0)) {
    std::fprintf(stderr, "usage: %s [OPTION ...] TARGET DATA [TARGET DATA ...]\n", argv[0]);
    return 2;
  }

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  std::vector<Offer> offered;
  for (const std::string& target : refused) offered.push_back({target, {}, true});
  for (; i < argc; i += 2) {
    const std::string target = argv[i];
    std::string data = DataOf(argv[i + 1]);
    if ((target == "COMPOUND_TEXT" || target == "TEXT") && !compoundAsIs) data = CompoundText(display, data);
    offered.push_back({target, std::move(data), false});
  }
  struct sigaction hurry {};
  hurry.sa_handler = OnHurry;
  sigaction(SIGUSR1, &hurry, nullptr);

  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, window, PropertyChangeMask);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom targets = XInternAtom(display, "TARGETS", False);
  const Atom incr = XInternAtom(display, "INCR", False);
  const Atom compoundText = XInternAtom(display, "COMPOUND_TEXT", False);
  const Atom text = XInternAtom(display, "TEXT", False);
  const Time time = ServerTime(display, window);
  XSetSelectionOwner(display, clipboard, window, time);
  if (XGetSelectionOwner(display, clipboard) != window) {
    std::fprintf(stderr, "could not take the clipboard\n");
    return 1;
  }
  const long maxBytes = XMaxRequestSize(display) * 4 - 64;
  Say("owner");

  std::list<Transfer> transfers;
  bool answeredTargets = false;
  while (true) {
    // Chunks that are due go first; then wait for the server or for the next chunk's time.
    const auto now = Clock::now();
    int timeout = -1;
    for (auto it = transfers.begin(); it != transfers.end();) {
      if (!it->deleted) {
        ++it;
        continue;
      }
      if (g_hurry == 0 && it->due > now) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(it->due - now).count();
        timeout = timeout < 0 ? static_cast<int>(left) : std::min(timeout, static_cast<int>(left));
        ++it;
        continue;
      }
      const std::size_t size = std::min(static_cast<std::size_t>(chunk), it->data.size() - it->sent);
      const auto* bytes = reinterpret_cast<const unsigned char*>(it->data.data() + it->sent);
      XChangeProperty(display, it->requestor, it->property, it->type, 8, PropModeReplace, bytes,
                      static_cast<int>(size));
      XFlush(display);
      it->sent += size;
      it->deleted = false;
      it->due = now + pause;
      // The empty chunk that ends the transfer has gone too.
      it = size == 0 ? transfers.erase(it) : std::next(it);
    }
    if (XPending(display) == 0) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, timeout);  // SIGUSR1 ends it early (EINTR): the loop then sends at once
      if (XPending(display) == 0) continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == SelectionClear) {
      Say("lost");
      break;
    }
    if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
      for (Transfer& transfer : transfers) {
        if (transfer.requestor == event.xproperty.window && transfer.property == event.xproperty.atom) {
          transfer.deleted = true;
        }
      }
      continue;
    }
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    char* name = XGetAtomName(display, request.target);
    Say(std::string("request ") + (name != nullptr ? name : "?"));
    if (name != nullptr) XFree(name);
    if (silent || (silentAfterTargets && answeredTargets)) continue;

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
      for (const Offer& offer : offered) {
        atoms.push_back(static_cast<long>(XInternAtom(display, offer.target.c_str(), False)));
      }
      XChangeProperty(display, request.requestor, answer.property, targetsTyped ? targets : XA_ATOM, 32,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(atoms.data()),
                      static_cast<int>(atoms.size()));
      answeredTargets = true;
    } else {
      const Offer* match = nullptr;
      for (const Offer& offer : offered) {
        if (XInternAtom(display, offer.target.c_str(), False) == request.target) match = &offer;
      }
      const Atom type = request.target == text ? compoundText : request.target;
      if (match == nullptr || match->refused) {
        answer.property = None;
      } else if (chunk > 0) {
        // The requestor deletes the INCR property to ask for the first chunk.
        XSelectInput(display, request.requestor, PropertyChangeMask);
        const long size = static_cast<long>(match->data.size());
        XChangeProperty(display, request.requestor, answer.property, incr, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        transfers.push_back({request.requestor, answer.property, type, match->data, 0, false,
                             Clock::now() + pause});
      } else if (static_cast<long>(match->data.size()) <= maxBytes) {
        XChangeProperty(display, request.requestor, answer.property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(match->data.data()),
                        static_cast<int>(match->data.size()));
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
