#pragma once
// The framework's exception classes. Every failure the platform layer reports is one of these; the
// framework's default handling of an unhandled exception reports RuntimeException::Message.

#include <stdexcept>
#include <string>

namespace nolv::framework {

class RuntimeException : public std::exception {
 public:
  RuntimeException() = default;
  explicit RuntimeException(std::string message, int errorNumber = 0)
      : Message(std::move(message)), ErrorNumber(errorNumber) {}
  ~RuntimeException() override = default;

  const char* what() const noexcept override { return Message.c_str(); }
  // The class name as the default handler reports it ("NilObjectException").
  virtual const char* ClassName() const noexcept { return "RuntimeException"; }

  std::string Message;
  int ErrorNumber = 0;
};

#define NOLV_DECLARE_EXCEPTION(Name, Base)                                           \
  class Name : public Base {                                                         \
   public:                                                                           \
    using Base::Base;                                                                \
    const char* ClassName() const noexcept override { return #Name; }                \
  }

NOLV_DECLARE_EXCEPTION(NilObjectException, RuntimeException);
NOLV_DECLARE_EXCEPTION(IOException, RuntimeException);
NOLV_DECLARE_EXCEPTION(JSONException, RuntimeException);
NOLV_DECLARE_EXCEPTION(RegExException, RuntimeException);
NOLV_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException);
NOLV_DECLARE_EXCEPTION(FunctionNotFoundException, RuntimeException);
NOLV_DECLARE_EXCEPTION(ThreadAccessingUIException, RuntimeException);
NOLV_DECLARE_EXCEPTION(IllegalCastException, RuntimeException);

#undef NOLV_DECLARE_EXCEPTION

}  // namespace nolv::framework
