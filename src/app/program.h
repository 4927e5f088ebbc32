#pragma once

#include <memory>
#include <vector>

#include "platform/desktop.h"
#include "platform/form.h"

namespace lumetra {

// The running program: its shared state, its desktop and every window. A fresh
// Program is a freshly started process.
class Program {
public:
    explicit Program(Desktop& desktop);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Desktop& desktop() const { return *desktop_; }

    // What the platform does at start: load the start window (its Load runs the
    // start-up) and show it, unless the start-up ended the program.
    void start();

    // Every window the program has, loaded or not, for the front end to show.
    std::vector<Form*> forms() const;

private:
    Desktop* desktop_;
};

}  // namespace lumetra
