#pragma once
// The framework's modal message box: one text and an OK button; returns when the user closes it.
// Main thread only: elsewhere it raises ThreadAccessingUIException.

#include <string>

namespace nolv::framework {

void MsgBox(const std::string& text);

}  // namespace nolv::framework
