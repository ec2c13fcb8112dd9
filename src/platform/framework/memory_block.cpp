#include "platform/framework/memory_block.h"

#include "platform/framework/exceptions.h"

namespace nolv::framework {

MemoryBlock::MemoryBlock(std::int64_t size) {
  if (size < 0) throw OutOfBoundsException("A MemoryBlock cannot have a negative size.");
  bytes_.assign(static_cast<std::size_t>(size), '\0');
}

std::size_t MemoryBlock::Checked(std::int64_t offset, std::int64_t length) const {
  // Compared without adding, so that huge values cannot wrap around into the block.
  const auto size = static_cast<std::int64_t>(bytes_.size());
  // With size 10, offset 8 and length 5, the check 5 > 10 - 8 holds, so it raises; offset 10 with
  // length 0 passes as an empty range at the end.
  if (offset < 0 || length < 0 || offset > size || length > size - offset) {
    throw OutOfBoundsException("The range lies outside the MemoryBlock.");
  }
  return static_cast<std::size_t>(offset);
}

MemoryBlock MemoryBlock::FromString(std::string text) {
  MemoryBlock block;
  block.bytes_ = std::move(text);
  return block;
}

std::string MemoryBlock::StringValue(std::int64_t offset, std::int64_t length) const {
  return bytes_.substr(Checked(offset, length), static_cast<std::size_t>(length));
}

std::uint8_t MemoryBlock::Byte(std::int64_t offset) const {
  return static_cast<std::uint8_t>(bytes_[Checked(offset, 1)]);
}

void MemoryBlock::Byte(std::int64_t offset, std::uint8_t value) {
  bytes_[Checked(offset, 1)] = static_cast<char>(value);
}

}  // namespace nolv::framework
