#pragma once
// The general pasteboard in process. Tests put items on it as another application would, read what
// the program left there, count what the program did, and make writes fail.

#include <string>
#include <vector>

#include "platform/services/pasteboard_service.h"

namespace nolv::headless {

class HeadlessPasteboard : public platform::PasteboardService {
 public:
  std::vector<platform::PasteboardItemData> Items() override;
  long ClearContents() override;
  // A refused write leaves the pasteboard as it was and answers false.
  bool WriteItems(const std::vector<platform::PasteboardItemData>& items) override;

  // --- Control interface ------------------------------------------------------------------------
  enum class Operation { Read, Clear, Write, RefusedWrite };

  // Replaces the contents as another application copying would (counts as no write of the program).
  void Put(std::vector<platform::PasteboardItemData> items);
  // One item holding one type.
  void PutData(const std::string& type, const std::string& bytes);
  // One item holding the plain-text type.
  void PutText(const std::string& text);

  // The contents now.
  const std::vector<platform::PasteboardItemData>& Contents() const { return items_; }
  // The plain text of the first item that has the plain-text type, as bytes; "" when none has.
  std::string Text() const;

  // What the program did to the pasteboard, in order.
  const std::vector<Operation>& Operations() const { return operations_; }
  int ClearCount() const;
  int WriteCount() const;  // writes accepted
  long ChangeCount() const { return changeCount_; }

  // Refuses the next `count` writes; a negative count refuses every write from now on, 0 none.
  void FailWrites(int count) { failWrites_ = count; }

 private:
  int Count(Operation operation) const;

  std::vector<platform::PasteboardItemData> items_;
  std::vector<Operation> operations_;
  long changeCount_ = 0;
  int failWrites_ = 0;
};

}  // namespace nolv::headless
