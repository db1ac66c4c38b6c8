#pragma once
// Output that goes nowhere, so that a report's own work is measured and not
// the terminal's, nor the memory of a string that keeps it.
#include <ostream>
#include <streambuf>

namespace fielddef::bench {

class DiscardStream final : public std::ostream {
public:
    DiscardStream() : std::ostream(&discard_) {}

private:
    class Discard final : public std::streambuf {
    protected:
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };
    Discard discard_;
};

} // namespace fielddef::bench
