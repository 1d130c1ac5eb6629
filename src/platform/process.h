#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

// A program started with these arguments, no shell between, its standard input closed. Its standard output and
// standard error come back through pipes that the caller reads and closes.
struct ChildProcess {
  pid_t pid = -1;
  int output = -1;
  int errors = -1;
};

// Nothing when the program could not be started. With `keepErrors` false its standard error goes nowhere.
std::optional<ChildProcess> StartProgram(const std::vector<std::string>& arguments, bool keepErrors);

// Blocks until the child ends; its exit code, or minus the signal that ended it.
int WaitForExit(pid_t pid);

// Reads a pipe to its end.
std::string ReadAll(int fd);

// Runs a program with these arguments, no shell between, its standard input closed, and gives what it printed on its
// standard output; nothing when it could not start or did not exit with 0.
std::optional<std::string> RunProgram(const std::vector<std::string>& arguments);

}  // namespace platform
