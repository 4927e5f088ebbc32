#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace lumetra {

// An error raised with a number and a text, for the handler that reports it.
class RaisedError : public std::runtime_error {
public:
    RaisedError(std::int32_t number, const std::string& text) : std::runtime_error(text), number_(number) {}
    std::int32_t number() const { return number_; }

private:
    std::int32_t number_;
};

namespace error_numbers {
inline constexpr std::int32_t invalid_property_value = 380;
inline constexpr std::int32_t printer_error = 482;
}  // namespace error_numbers

}  // namespace lumetra
