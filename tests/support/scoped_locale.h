#pragma once

#include <clocale>
#include <string>

namespace lumetra::testing {

// The process locale set for one test, the previous one put back afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previous_(current()), set_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when the machine lacks the locale; the previous one then stays.
    bool set() const { return set_; }

private:
    static std::string current()
    {
        const char* name = std::setlocale(LC_ALL, nullptr);
        return name ? name : "C";
    }

    std::string previous_;
    bool set_;
};

}  // namespace lumetra::testing
