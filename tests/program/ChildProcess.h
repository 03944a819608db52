#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvoline::test {

struct ChildResult {
    // The exit status, or 128 + the signal that ended the child.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs program with args and exactly the environment env ("NAME=value"), and the sanitizers'
// options of this process where env has none, no input, its standard output and error caught in
// files in scratch, and waits for it to end. With out, the standard output is that descriptor
// instead. Every signal has its default action in the child, whatever the test's own process
// ignores.
ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env, const std::filesystem::path& scratch,
                     int out = -1);

}  // namespace tarvoline::test
