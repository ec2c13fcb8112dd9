#pragma once
// The framework's MemoryBlock: a run of raw bytes. Made from a text it holds that text's bytes (UTF-8,
// unchanged), which is how text becomes pasteboard data.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace nolv::framework {

class MemoryBlock {
 public:
  // `size` zero bytes. A negative size raises OutOfBoundsException.
  explicit MemoryBlock(std::int64_t size = 0);
  // The bytes of a text, as they are. A text passed as an rvalue gives its storage to the block
  // instead of being copied (clipboard texts may be large).
  static MemoryBlock FromString(std::string text);

  std::size_t Size() const { return bytes_.size(); }
  const char* Data() const { return bytes_.data(); }

  // `length` bytes from `offset`, as a text. A range outside the block raises OutOfBoundsException.
  std::string StringValue(std::int64_t offset, std::int64_t length) const;
  // All bytes as a text.
  const std::string& StringValue() const& { return bytes_; }
  std::string StringValue() && { return std::move(bytes_); }

  // One byte; an offset outside the block raises OutOfBoundsException.
  std::uint8_t Byte(std::int64_t offset) const;
  void Byte(std::int64_t offset, std::uint8_t value);

  bool operator==(const MemoryBlock&) const = default;

 private:
  std::size_t Checked(std::int64_t offset, std::int64_t length) const;
  std::string bytes_;
};

}  // namespace nolv::framework
