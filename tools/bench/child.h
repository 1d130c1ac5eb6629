#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

// A program started for measuring, with TROVI_MARKS set, whose marks are read from its standard output. Ending the
// object ends the program.
class Child {
 public:
  // The program is looked for on PATH unless the first argument is a path. Its standard error goes to `errorFile`.
  // `environment` ("NAME=value") is added to the bench's own.
  Child(const std::vector<std::string>& arguments, const std::string& errorFile,
        const std::vector<std::string>& environment = {});
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  // Seconds from the start to the line "trovi-mark NAME ...", or nothing if it does not come in time or the program
  // ends first. What follows the name goes into `rest`.
  std::optional<double> WaitForMark(std::string_view name, double timeOut, std::string* rest = nullptr);
  // The texts of its marks, names included, up to and with the first of that name; nothing if it does not come in
  // time or the program ends first. With `echo` each is also printed to standard error as it comes.
  std::optional<std::vector<std::string>> MarksUntil(std::string_view name, double timeOut, bool echo = false);
  // SIGKILL at once, as a phone's system kills an app, and waits for it to end.
  void Kill();
  // Reads its output until it ends, or for at most that long.
  void WaitForEnd(double timeOut);
  double SecondsSinceStart() const;
  double ResidentMegabytes() const;
  // Resident megabytes by what is mapped: a file's path, or "[heap]", "[anon]" and the like; the largest first.
  std::vector<std::pair<std::string, double>> ResidentByMapping() const;
  // User and system time so far.
  double CpuSeconds() const;

 private:
  std::optional<std::string> NextLine(double deadline);
  // SIGTERM, then SIGKILL after a grace.
  void Stop();

  int _pid = -1;
  int _output = -1;
  double _started = 0;
  std::string _buffer;
};

double Now();
// The environment the bench was started with, for its children. Called first thing, since the engine run inside the
// bench changes its own to draw nothing.
const std::vector<std::string>& InheritedEnvironment();

}  // namespace bench
