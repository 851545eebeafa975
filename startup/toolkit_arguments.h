#pragma once

#include <string>
#include <vector>

// The arguments handed to the application object. It keeps a reference to the count and the
// array for its whole life and takes its own options out of them, so they live here, apart
// from main()'s, for as long as the application object does. Moving keeps the strings where
// they are; a copy would point into the original, so there is none.
class ToolkitArguments {
public:
    explicit ToolkitArguments(std::vector<std::string> arguments);
    ToolkitArguments(ToolkitArguments&&) noexcept = default;
    ToolkitArguments& operator=(ToolkitArguments&&) noexcept = default;
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;
    ~ToolkitArguments() = default;

    int& argc() { return count_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;  // into arguments_, ended by a null pointer as main()'s are
    int count_;
};
