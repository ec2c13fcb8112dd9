#pragma once
// The framework's integer rectangle. Right and Bottom follow from the others.

#include "platform/framework/real_rect.h"

namespace nolv::framework {

class Rect {
 public:
  // An empty rectangle at 0, 0.
  Rect() = default;
  Rect(int left, int top, int width, int height)
      : left_(left), top_(top), width_(width), height_(height) {}

  int Left() const { return left_; }
  void Left(int value) { left_ = value; }
  int Top() const { return top_; }
  void Top(int value) { top_ = value; }
  int Width() const { return width_; }
  void Width(int value) { width_ = value; }
  int Height() const { return height_; }
  void Height(int value) { height_ = value; }
  int Right() const { return left_ + width_; }
  int Bottom() const { return top_ + height_; }

  // The same rectangle in real numbers, as Window::Bounds takes it.
  RealRect Operator_Convert() const { return RealRect(left_, top_, width_, height_); }

  friend bool operator==(const Rect&, const Rect&) = default;

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace nolv::framework
