#pragma once
// What a native window and its controls show. The framework Window and its controls own this state
// and hand a copy to their peer whenever it changes; the peer never changes it on its own, except for
// what the user does (reported through WindowPeerClient).

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace nolv::platform {

// A window's frame: its content area (title bar and borders excluded) in screen coordinates, in
// points; x grows to the right, y downwards.
struct WindowFrame {
  double left = 0, top = 0, width = 0, height = 0;
};

// RGB colour as 0xRRGGBB.
using Rgb = std::uint32_t;

struct WindowModel {
  std::string title;
  int width = 300, height = 300;  // content size the window is created with
  int minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
  int type = 0;  // 0 document window, 1 movable modal, 2 modal, 3 floating, 4 plain box, ...
  bool hasCloseButton = true, hasMaximizeButton = true, hasMinimizeButton = true;
  bool hasFullScreenButton = false;
  bool resizeable = true;
  bool composite = false;
  int macProcID = 0;
  bool fullScreen = false;
  // Where a new window is placed: 0 by the system, 1 over its parent, 2 centred on the main screen,
  // 3 centred on its parent's screen, 4 staggered.
  int defaultLocation = 0;
  bool hasBackgroundColor = false;
  Rgb backgroundColor = 0xFFFFFF;
  bool menuBarVisible = true;
  bool liveResize = true;

  bool operator==(const WindowModel&) const = default;
};

enum class ControlKind { PushButton, CheckBox, PopupMenu, Separator, Label };

// Check box states.
inline constexpr int kUnchecked = 0, kChecked = 1, kIndeterminate = 2;

struct ControlModel {
  std::string name;  // unique within its window; the peer finds the control by it
  ControlKind kind = ControlKind::PushButton;

  // Geometry relative to the top-left corner of the window's content area, in points.
  int left = 0, top = 0, width = 80, height = 20;
  // Edges of the window to which the control keeps its distance when the window is resized.
  bool lockLeft = false, lockTop = false, lockRight = false, lockBottom = false;
  int tabIndex = 0;  // keyboard order: lower first
  bool tabStop = true, enabled = true, visible = true;
  std::string tooltip;
  int index = INT_MIN;  // control-set index; INT_MIN when the control belongs to no set
  int tabPanelIndex = 0;
  bool allowAutoDeactivate = true, transparent = false;
  std::string initialParent;

  // Font: "System" with size 0 is the platform's standard control font.
  std::string fontName = "System";
  double fontSize = 0;
  int fontUnit = 0;
  bool bold = false, italic = false, underline = false;

  std::string caption;  // push button and check box caption; a label's text
  // Push button.
  bool isDefault = false, isCancel = false;  // Return presses the default, Escape the cancel button
  int macButtonStyle = 0;
  // Check box: kUnchecked, kChecked or kIndeterminate.
  int visualState = kUnchecked;
  // Pop-up menu: its rows and the selected row (-1: none; always -1 or a valid row).
  std::vector<std::string> rows;
  int listIndex = -1;
  // Label.
  bool multiline = false, selectable = false;
  int textAlignment = 0;  // 0 default, 1 left, 2 centre, 3 right
  Rgb textColor = 0x000000;
  // Data binding names; stored, not used.
  std::string dataSource, dataField;

  bool operator==(const ControlModel&) const = default;
};

}  // namespace nolv::platform
