#pragma once

namespace nolv::platform {

class KeyboardService {
 public:
  virtual ~KeyboardService() = default;
  // True while the Command key (Super on Linux) is held down at this moment; false when unknown.
  virtual bool CommandKeyDown() = 0;
};

}  // namespace nolv::platform
