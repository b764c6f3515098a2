#pragma once

// Reading a script line by line, with a bound on a line and a word for a failed read:
// neither a line without end nor a read that goes wrong passes for the end of a script.

#include <streambuf>
#include <string>

namespace engine::headless {

class ScriptLines {
  public:
    explicit ScriptLines(std::streambuf* source) : source_(source) {}

    enum class Got { Line, End, TooLong, ReadError };
    // The next line, without its line break. After TooLong or ReadError the script is not
    // read any further; problem() says what the read error was.
    Got next(std::string& line);
    const std::string& problem() const { return problem_; }

    static constexpr size_t maxLineBytes = 64 * 1024;

  private:
    std::streambuf* source_;
    std::string problem_;
};

// Reads a file descriptor for ScriptLines, a read at a time, as much as is there (a pipe
// that is still being written to is read as it comes). A read that fails throws a
// std::system_error carrying the system's error.
class FdReader : public std::streambuf {
  public:
    explicit FdReader(int fd) : fd_(fd) {}

  protected:
    int_type underflow() override;

  private:
    int fd_;
    char buffer_[65536];
};

}  // namespace engine::headless
