#pragma once
// A rectangle of real numbers: the type of Window::Bounds. Right and Bottom follow from the others.

namespace nolv::framework {

class RealRect {
 public:
  RealRect() = default;
  RealRect(double left, double top, double width, double height)
      : left_(left), top_(top), width_(width), height_(height) {}

  double Left() const { return left_; }
  void Left(double value) { left_ = value; }
  double Top() const { return top_; }
  void Top(double value) { top_ = value; }
  double Width() const { return width_; }
  void Width(double value) { width_ = value; }
  double Height() const { return height_; }
  void Height(double value) { height_ = value; }
  double Right() const { return left_ + width_; }
  double Bottom() const { return top_ + height_; }

  friend bool operator==(const RealRect&, const RealRect&) = default;

 private:
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace nolv::framework
