#include "platform/qt/x11_compound_text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace nolv::qt {

std::optional<std::string> CompoundTextToUtf8(X11Display* display, std::string_view bytes) {
  if (display == nullptr) return std::nullopt;
  if (bytes.empty()) return std::string();
  std::string value(bytes);
  XTextProperty property{reinterpret_cast<unsigned char*>(value.data()),
                         XInternAtom(display, "COMPOUND_TEXT", False), 8, value.size()};
  char** list = nullptr;
  int count = 0;
  // Success is 0; a count of characters that had no UTF-8 form above it, an Xlib failure below.
  const int unconverted = Xutf8TextPropertyToTextList(display, &property, &list, &count);
  if (unconverted != Success) {
    if (unconverted > 0 && list != nullptr) XFreeStringList(list);
    return std::nullopt;
  }
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += '\0';
    text += list[i];
  }
  if (list != nullptr) XFreeStringList(list);
  return text;
}

}  // namespace nolv::qt
