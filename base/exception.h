#pragma once

#include <exception>
#include <string>

// A fault raised inside an event chain. It carries the English message the
// error box shows and the code address it was raised from, which the box
// gives as an offset into the module that holds it. A recoverable fault is
// one that ordinary input reaches (the calculator's two division faults):
// after its report the program goes on; after any other the process ends.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message, const void* address = nullptr,
                     bool recoverable = false)
      : message_(std::move(message)), address_(address), recoverable_(recoverable) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  const void* Address() const { return address_; }
  bool Recoverable() const { return recoverable_; }

 private:
  std::string message_;
  const void* address_;
  bool recoverable_;
};
