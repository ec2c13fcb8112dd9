/*
 * Every accessor goes through At, which checks the index against the stored groups before reading
 * one.
 */
#include "platform/framework/regex_match.h"

#include "platform/framework/exceptions.h"

namespace nolv::framework {

const RegExMatch::Group& RegExMatch::At(int index) const {
  // With three groups, 0 to 2 are valid and 3 raises.
  if (index < 0 || index >= SubExpressionCount()) {
    throw OutOfBoundsException("Sub-expression " + std::to_string(index) + " does not exist; the match has " +
                               std::to_string(SubExpressionCount()) + ".");
  }
  return groups_[static_cast<std::size_t>(index)];
}

std::string RegExMatch::SubExpressionString(int index) const { return At(index).text; }

std::int64_t RegExMatch::SubExpressionStartB(int index) const {
  const Group& group = At(index);
  // An unset group reports -1, not its stored offset 0.
  return group.set ? static_cast<std::int64_t>(group.startB) : -1;
}

}  // namespace nolv::framework
