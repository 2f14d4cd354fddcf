// SPDX-License-Identifier: MIT
// Standard input and output line by line, with their failures kept rather
// than lost: a result that cannot be written, or input that cannot be read,
// must not pass for success.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quorvex_cli {

class LineOutput {
public:
    // flush_each_line: for a terminal, where each answer is due at once.
    LineOutput(std::FILE *stream, bool flush_each_line);

    // Writes text and a newline; false once any write to the stream failed.
    bool write_line(std::string_view text);
    bool write_text(std::string_view text);

    // Flushes what is buffered; false when it or any write before failed.
    bool flush();

    // The errno of the first failure, 0 while there was none.
    int error() const { return error_; }

private:
    bool check(bool written);

    std::FILE *stream_;
    bool flush_each_line_;
    int error_ = 0;
};

enum class LineRead { kLine, kEnd, kError };

// Reads one line without its newline (and without the carriage return of a
// CRLF line end); kError with errno set when the stream cannot be read.
LineRead read_line(std::FILE *stream, std::string *line);

}  // namespace quorvex_cli
