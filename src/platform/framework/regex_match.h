#pragma once
// One match of a framework RegEx: the whole match and its groups, copied out of the target so that
// the match stays usable after the target text is gone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nolv::framework {

class RegExMatch {
 public:
  struct Group {
    bool set = false;
    std::size_t startB = 0;  // byte offset in the target
    std::string text;
  };

  explicit RegExMatch(std::vector<Group> groups) : groups_(std::move(groups)) {}

  // 1 + the number of groups in the pattern.
  int SubExpressionCount() const { return static_cast<int>(groups_.size()); }
  // 0: the whole match; n: group n. A group that took no part in the match gives "". An index
  // outside 0 ... SubExpressionCount() - 1 raises OutOfBoundsException.
  std::string SubExpressionString(int index) const;
  // The byte offset in the target where the group starts; -1 for a group that took no part.
  // Raises OutOfBoundsException like SubExpressionString.
  std::int64_t SubExpressionStartB(int index) const;

 private:
  const Group& At(int index) const;
  std::vector<Group> groups_;
};

}  // namespace nolv::framework
