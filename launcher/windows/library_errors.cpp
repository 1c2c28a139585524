// library_errors.cpp - the C++ library's own failures (memory exhausted, a
// text too long, a failed cast) end the program with the run time's error
// box, like every other failure. The program is built without exceptions, and
// defining these here also keeps the library's exception machinery and its
// name demangler out of the program file.
// Memory that cannot be had ends the program the same way, so operator new
// never throws either.
#include <cstdlib>
#include <new>

#include "launcher/windows/failure.h"

namespace {

// The library's own texts are ASCII.
[[noreturn]] void failWith(const char* what) {
    std::u16string text;
    for (const char* c = what; c != nullptr && *c != '\0'; ++c) {
        text += static_cast<char16_t>(static_cast<unsigned char>(*c));
    }
    launcher::win::fail(text);
}

} // namespace

namespace std {

[[noreturn]] void __throw_bad_cast() { failWith("bad cast"); }
[[noreturn]] void __throw_bad_alloc() { failWith("out of memory"); }
[[noreturn]] void __throw_bad_typeid() { failWith("bad typeid"); }
[[noreturn]] void __throw_bad_exception() { failWith("bad exception"); }
[[noreturn]] void __throw_bad_array_new_length() { failWith("bad array length"); }
[[noreturn]] void __throw_logic_error(const char* what) { failWith(what); }
[[noreturn]] void __throw_domain_error(const char* what) { failWith(what); }
[[noreturn]] void __throw_invalid_argument(const char* what) { failWith(what); }
[[noreturn]] void __throw_length_error(const char* what) { failWith(what); }
[[noreturn]] void __throw_out_of_range(const char* what) { failWith(what); }
[[noreturn]] void __throw_out_of_range_fmt(const char* what, ...) { failWith(what); }
[[noreturn]] void __throw_runtime_error(const char* what) { failWith(what); }
[[noreturn]] void __throw_range_error(const char* what) { failWith(what); }
[[noreturn]] void __throw_overflow_error(const char* what) { failWith(what); }
[[noreturn]] void __throw_underflow_error(const char* what) { failWith(what); }

} // namespace std

namespace __gnu_cxx {

// Reached only if something escapes all the above.
[[noreturn]] void __verbose_terminate_handler() { failWith("terminated"); }

} // namespace __gnu_cxx

void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    failWith("out of memory");
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
