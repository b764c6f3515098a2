/*
 * Splits a stream buffer into lines of bounded length, and supplies a buffer over a file
 * descriptor that throws when a read fails. next takes one character at a time; when the buffer
 * runs out, underflow refills it, and an exception from there is caught in next and becomes
 * ReadError.
 */
#include "engine/headless/lines.h"

#include <unistd.h>

#include <cerrno>
#include <ios>
#include <system_error>

namespace engine::headless {

ScriptLines::Got ScriptLines::next(std::string& line) {
    line.clear();
    // A non-empty problem_ doubles as the stop mark: every later call returns End.
    if (!source_ || !problem_.empty()) return Got::End;
    try {
        for (;;) {
            const auto c = source_->sbumpc();
            if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
                // A last line without a line break is still delivered; the call after it reports
                // End.
                return line.empty() ? Got::End : Got::Line;
            }
            if (std::streambuf::traits_type::to_char_type(c) == '\n') return Got::Line;
            // Checked before appending, so a line of exactly 65536 bytes passes and one more byte
            // is refused.
            if (line.size() == maxLineBytes) {
                problem_ = "too long";
                return Got::TooLong;
            }
            line += std::streambuf::traits_type::to_char_type(c);
        }
    } catch (const std::system_error& e) {
        problem_ = e.code().message();
    } catch (const std::exception& e) {
        problem_ = e.what();
    }
    return Got::ReadError;
}

FdReader::int_type FdReader::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category());
        if (n == 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + n);
        // to_int_type keeps a byte such as 0xFF distinct from eof.
        return traits_type::to_int_type(*gptr());
    }
}

}  // namespace engine::headless
