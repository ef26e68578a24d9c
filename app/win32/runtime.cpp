// Parts of the C++ run time that the program brings in itself, in place of
// the library's own, which would add a third to its size: the handler that
// ends the process when an exception escapes where none may, and the
// routines by which the standard containers and strings raise their faults.
// The library's versions bring in a demangler for the exception's type name
// and, through the standard exception classes, a second implementation of
// std::string. What the user sees stays the same: a fault that escapes an
// event handler is reported in the error box with its message, and
// terminate still aborts.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <typeinfo>

namespace {

// A fault raised inside the standard library, with the library's message.
class LibraryFault : public std::exception {
 public:
  explicit LibraryFault(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

[[noreturn]] void Raise(const char* message) { throw LibraryFault(message); }

}  // namespace

// It says so on the error stream and aborts.
void __gnu_cxx::__verbose_terminate_handler() {
  std::exception_ptr active = std::current_exception();
  std::fputs("terminate called", stderr);
  if (active) {
    try {
      std::rethrow_exception(active);
    } catch (const std::exception& e) {
      std::fputs(" after throwing an exception: ", stderr);
      std::fputs(e.what(), stderr);
    } catch (...) {
      std::fputs(" after throwing an exception", stderr);
    }
  }
  std::fputs("\n", stderr);
  std::abort();
}

namespace std {

void __throw_bad_exception() { throw bad_exception(); }
void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_array_new_length(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_logic_error(const char* message) { Raise(message); }
void __throw_domain_error(const char* message) { Raise(message); }
void __throw_invalid_argument(const char* message) { Raise(message); }
void __throw_length_error(const char* message) { Raise(message); }
void __throw_out_of_range(const char* message) { Raise(message); }
void __throw_runtime_error(const char* message) { Raise(message); }
void __throw_range_error(const char* message) { Raise(message); }
void __throw_overflow_error(const char* message) { Raise(message); }
void __throw_underflow_error(const char* message) { Raise(message); }

// The library's messages fill in numbers with "%zu" and texts with "%s".
void __throw_out_of_range_fmt(const char* format, ...) {
  std::string message;
  va_list arguments;
  va_start(arguments, format);
  for (const char* c = format; *c; ++c) {
    if (c[0] == '%' && c[1] == 's') {
      message += va_arg(arguments, const char*);
      ++c;
    } else if (c[0] == '%' && c[1] == 'z' && c[2] == 'u') {
      message += std::to_string(va_arg(arguments, std::size_t));
      c += 2;
    } else if (c[0] == '%' && c[1] == '%') {
      message += '%';
      ++c;
    } else {
      message += *c;
    }
  }
  va_end(arguments);
  throw LibraryFault(std::move(message));
}

}  // namespace std
