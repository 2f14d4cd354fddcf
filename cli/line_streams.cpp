// SPDX-License-Identifier: MIT
#include "line_streams.h"

#include <cerrno>
#include <cstdlib>

namespace quorvex_cli {

LineOutput::LineOutput(std::FILE *stream, bool flush_each_line)
    : stream_(stream), flush_each_line_(flush_each_line) {}

bool LineOutput::check(bool written) {
    if (error_ != 0)
        return false;
    if (!written || std::ferror(stream_)) {
        error_ = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool LineOutput::write_text(std::string_view text) {
    if (error_ != 0)
        return false;
    errno = 0;
    bool written = std::fwrite(text.data(), 1, text.size(), stream_) == text.size();
    if (written && flush_each_line_)
        written = std::fflush(stream_) == 0;
    return check(written);
}

bool LineOutput::write_line(std::string_view text) {
    if (error_ != 0)
        return false;
    errno = 0;
    bool written = std::fwrite(text.data(), 1, text.size(), stream_) == text.size() &&
                   std::fputc('\n', stream_) != EOF;
    if (written && flush_each_line_)
        written = std::fflush(stream_) == 0;
    return check(written);
}

bool LineOutput::flush() {
    if (error_ != 0)
        return false;
    errno = 0;
    return check(std::fflush(stream_) == 0);
}

LineRead read_line(std::FILE *stream, std::string *line) {
    char *buffer = nullptr;
    std::size_t capacity = 0;
    errno = 0;
    ssize_t length = getline(&buffer, &capacity, stream);
    if (length < 0) {
        int error = errno;
        std::free(buffer);
        if (std::ferror(stream)) {
            errno = error != 0 ? error : EIO;
            return LineRead::kError;
        }
        return LineRead::kEnd;
    }
    line->assign(buffer, static_cast<std::size_t>(length));
    std::free(buffer);
    if (!line->empty() && line->back() == '\n')
        line->pop_back();
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return LineRead::kLine;
}

}  // namespace quorvex_cli
