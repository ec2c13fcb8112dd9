#pragma once
// MainMenuBar: the application's one menu bar, File, Edit, Window and Help with 22 items in all,
// built in code the first time the accessor is called and never rebuilt. The application and the
// settings window show this same object.

#include <functional>
#include <memory>

#include "platform/framework/menu_bar.h"

namespace nolv {

class MainMenuBar : public framework::MenuBar {
 public:
  MainMenuBar() = default;

  // Builds the four menus: Untitled0 .. Untitled3, in order, as virtual calls.
  virtual void Constructor();
  // Each appends one top menu with its items: File, Edit, Window, Help.
  virtual void Untitled0();
  virtual void Untitled1();
  virtual void Untitled2();
  virtual void Untitled3();
};

// The single bar, built (and its Constructor run) on the first call. When building raises, nothing
// is stored and the exception propagates; the next call starts again with a new, empty bar.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
class MainMenuBar& MainMenuBar();
#pragma GCC diagnostic pop

// The accessor's work with the object made by `make` (a MainMenuBar or a subclass of it); the
// accessor passes a plain MainMenuBar. Returns the stored bar when there is one.
class MainMenuBar& MainMenuBarBuiltBy(
    const std::function<std::unique_ptr<class MainMenuBar>()>& make);
// Whether the single bar has been built.
bool MainMenuBarExists();

}  // namespace nolv
