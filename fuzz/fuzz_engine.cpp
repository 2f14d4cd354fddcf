// SPDX-License-Identifier: MIT
// Fuzzes both entries of the engine with one input: the text, the register
// array (or none), x and y all come from the input's bytes.
//
// Input layout: the text is every byte up to the first NUL (all of them when
// there is none), so a plain expression file is a seed as it stands. The bytes
// after that NUL, when present, choose the rest:
//   [0]      flags: bit 0 no register array, bit 1 no result pointer for bQuorvex
//   [1..8]   x, [9..16] y, [17..24] the seed of the register values
// Missing bytes read as zero.
//
// Besides what the sanitizers catch, every call is held to the interface's own
// promises: a known code, 0.0 after any error, a finite value after success,
// the same outcome from both entries, no change to the caller's text, and no
// write to the registers by any function but lequ. The entries run a text
// from its compiled, cached form; the interpreter that reads the text afresh
// is the reference they must match, result and code alike.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "evaluator.h"
#include "keywords.h"
#include "quorvex35.h"

namespace {

constexpr int kRegisters = 26;

struct Trailer {
    const uint8_t *bytes;
    size_t size;

    uint8_t byte(size_t at) const { return at < size ? bytes[at] : 0; }
    uint64_t word(size_t at) const {
        uint64_t w = 0;
        for (size_t i = 0; i < 8; ++i)
            w |= static_cast<uint64_t>(byte(at + i)) << (8 * i);
        return w;
    }
};

uint64_t splitmix64(uint64_t &state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// A word becomes a double a caller might pass: mostly small whole numbers (what
// counts, indices and dates are made of), then fractions, the values at the
// edges of the double range, and finally any bit pattern at all. Zero maps to 0.0.
double pick(uint64_t w) {
    static constexpr double kEdges[] = {
        0.0,
        -0.0,
        INFINITY,
        -INFINITY,
        NAN,
        1.7976931348623157e308,
        -1.7976931348623157e308,
        2.2250738585072014e-308,
        4.9406564584124654e-324,
        4294967295.0,
        4294967296.0,
        2147483648.0,
        -2147483649.0,
        9223372036854775808.0,
        -9223372036854775808.0,
        1e300,
    };
    uint64_t rest = w >> 3;
    switch (w & 7) {
    case 0:
    case 1:
    case 2:
    case 3: {  // 0, 1, -1, 2, -2, ... up to +-8
        uint64_t n = rest % 17;
        return (n & 1) ? -static_cast<double>((n + 1) / 2) : static_cast<double>(n / 2);
    }
    case 4:
        return (static_cast<double>(rest % 2000001) - 1000000.0) / 1000.0;
    case 5:
        return kEdges[rest % (sizeof kEdges / sizeof kEdges[0])];
    case 6:
        return static_cast<double>(static_cast<int64_t>(rest << 11) >> 11);  // up to +-2^52
    default: {
        double d;
        std::memcpy(&d, &w, sizeof d);
        return d;
    }
    }
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The text folded as the engine reads names: ASCII lower case, white space
// dropped (it is ignored inside a token). Used to decide which promises apply.
std::string folded(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == ' ' || (c >= 0x09 && c <= 0x0D))
            continue;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return out;
}

bool mentions(const std::string &folded_text, std::initializer_list<const char *> names) {
    for (const char *name : names)
        if (folded_text.find(name) != std::string::npos)
            return true;
    return false;
}

struct Input {
    std::string_view text;
    bool with_registers;
    bool with_result;
    double x, y;
    double registers[kRegisters];
};

[[noreturn]] void broken(const Input &in, const char *promise, int32_t code, double value) {
    std::fprintf(stderr, "broken promise: %s\n  text (%zu bytes): \"", promise, in.text.size());
    for (unsigned char c : in.text)
        std::fprintf(stderr, (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') ? "%c" : "\\x%02x",
                     c);
    std::fprintf(stderr,
                 "\"\n  x=%a y=%a registers=%s result pointer=%s\n  code=%d value=%a (%.17g)\n",
                 in.x, in.y, in.with_registers ? "yes" : "null", in.with_result ? "yes" : "null",
                 code, value, value);
    std::abort();
}

bool known_code(int32_t code) {
    // -5 is reserved and never returned.
    return code == CALC_OK ||
           (code <= CALC_ERR_SYNTAX && code >= CALC_ERR_TOO_LONG && code != CALC_ERR_ALLOC);
}

void check_outcome(const Input &in, int32_t code, double value) {
    if (!known_code(code))
        broken(in, "a known result code", code, value);
    if (code != CALC_OK && !same_bits(value, 0.0))
        broken(in, "result 0.0 after an error", code, value);
    if (code == CALC_OK && !std::isfinite(value))
        broken(in, "a finite result on success", code, value);
}

// The text in a heap block of exactly its size, so reading past the NUL is caught.
std::unique_ptr<char[]> exact_copy(std::string_view text) {
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

// Likewise for the registers: an index past Z lands outside the block.
std::unique_ptr<double[]> register_copy(const Input &in) {
    if (!in.with_registers)
        return nullptr;
    std::unique_ptr<double[]> copy(new double[kRegisters]);
    std::memcpy(copy.get(), in.registers, sizeof in.registers);
    return copy;
}

struct Outcome {
    int32_t code;
    double value;
    std::unique_ptr<double[]> registers;
};

// A request over our own copies of the input's text and registers.
CalcRequest request_over(const Input &in, const char *text, double *registers) {
    CalcRequest request{};
    request.text = text;
    request.memory = registers;
    request.x = in.x;
    request.y = in.y;
    return request;
}

Outcome through_request(const Input &in) {
    auto text = exact_copy(in.text);
    Outcome out{0, 0.0, register_copy(in)};
    CalcRequest request = request_over(in, text.get(), out.registers.get());
    request.value = 12345.0;  // must be overwritten whatever happens
    out.code = Quorvex(&request);
    out.value = request.value;
    if (request.text != text.get() || request.memory != out.registers.get())
        broken(in, "Quorvex keeps the caller's text and register pointers", out.code, out.value);
    if (std::memcmp(text.get(), in.text.data(), in.text.size()) != 0)
        broken(in, "Quorvex leaves the text alone", out.code, out.value);
    check_outcome(in, out.code, out.value);
    return out;
}

Outcome through_flat(const Input &in, bool with_registers) {
    auto text = exact_copy(in.text);
    Outcome out{0, 0.0, with_registers ? register_copy(in) : nullptr};
    std::unique_ptr<double> result(in.with_result ? new double(12345.0) : nullptr);
    out.code = bQuorvex(text.get(), out.registers.get(), in.x, in.y, result.get());
    out.value = result ? *result : 0.0;
    if (std::memcmp(text.get(), in.text.data(), in.text.size()) != 0)
        broken(in, "bQuorvex leaves the text alone", out.code, out.value);
    check_outcome(in, out.code, out.value);
    return out;
}

// The interpreter with the entry points' set-up and completion, but no cache.
Outcome through_interpreter(const Input &in) {
    auto text = exact_copy(in.text);
    Outcome out{0, 0.0, register_copy(in)};
    CalcRequest request = request_over(in, text.get(), out.registers.get());
    qv::set_call_rows(in.x, in.y);
    const char *position = request.text;
    request.cursor = &position;
    request.depth = 0;
    out.code = qv::complete_text(qv::evaluate(&request), request.depth, position);
    out.value = out.code == CALC_OK ? request.value : 0.0;
    check_outcome(in, out.code, out.value);
    return out;
}

bool same_registers(const double *a, const double *b) {
    if (!a || !b)
        return a == b;
    return std::memcmp(a, b, kRegisters * sizeof(double)) == 0;
}

Input decode(const uint8_t *data, size_t size) {
    const void *nul = std::memchr(data, 0, size);
    size_t text_size = nul ? static_cast<size_t>(static_cast<const uint8_t *>(nul) - data) : size;
    Trailer trailer{data + text_size + (nul ? 1 : 0), nul ? size - text_size - 1 : 0};

    Input in{};
    in.text = std::string_view(reinterpret_cast<const char *>(data), text_size);
    uint8_t flags = trailer.byte(0);
    in.with_registers = !(flags & 1);
    in.with_result = !(flags & 2);
    in.x = pick(trailer.word(1));
    in.y = pick(trailer.word(9));
    uint64_t seed = trailer.word(17);
    for (double &r : in.registers)
        r = pick(splitmix64(seed));
    return in;
}

// An input whose evaluations take longer than this is a fault, whatever
// its text calls.
constexpr std::chrono::seconds kSlowInput{1};

class SlowInputWatch {
public:
    explicit SlowInputWatch(const Input &in) : in_(in), start_(std::chrono::steady_clock::now()) {}
    ~SlowInputWatch() {
        if (std::chrono::steady_clock::now() - start_ > kSlowInput)
            broken(in_, "an input is evaluated within 1 s", 0, 0.0);
    }

private:
    const Input &in_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) {
        // The flat entry's null text, the one input no byte string can spell.
        double result = 12345.0;
        int32_t code = bQuorvex(nullptr, nullptr, 1.0, 2.0, &result);
        if (code != CALC_OK || !same_bits(result, 0.0)) {
            std::fprintf(stderr, "broken promise: a null text gives 0 and 0.0, not %d and %a\n",
                         code, result);
            std::abort();
        }
        return 0;
    }
    const Input in = decode(data, size);
    const std::string names = folded(in.text);
    SlowInputWatch watch(in);
    // The generator and the clock change between two calls with the same text.
    const bool repeatable = !mentions(names, {"rnd", "randomize", "loctime", "utctime"});
    const bool writes_registers = mentions(names, {"lequ"});
    const bool reads_registers = in.text.find_first_of("[]") != std::string_view::npos ||
                                 mentions(names, {"sum", "mean", "variance", "sd", "lequ"});

    Outcome request = through_request(in);
    Outcome flat = through_flat(in, in.with_registers);

    if (in.with_registers && !writes_registers &&
        (!same_registers(request.registers.get(), in.registers) ||
         !same_registers(flat.registers.get(), in.registers)))
        broken(in, "only lequ writes the registers", request.code, request.value);
    if (!repeatable)
        return 0;
    if (request.code != flat.code || (in.with_result && !same_bits(request.value, flat.value)))
        broken(in, "both entries give the same outcome (Quorvex's shown)", request.code,
               request.value);
    if (!same_registers(request.registers.get(), flat.registers.get()))
        broken(in, "both entries leave the same registers", request.code, request.value);
    Outcome interpreted = through_interpreter(in);
    if (interpreted.code != request.code || !same_bits(interpreted.value, request.value))
        broken(in, "the compiled text gives the interpreter's outcome (interpreter's shown)",
               interpreted.code, interpreted.value);
    if (!same_registers(interpreted.registers.get(), request.registers.get()))
        broken(in, "the compiled text leaves the interpreter's registers", request.code,
               request.value);
    if (in.with_registers && !reads_registers) {
        // Only a register reference or a register-list function can tell
        // whether there is an array at all.
        Outcome without = through_flat(in, false);
        if (without.code != flat.code || (in.with_result && !same_bits(without.value, flat.value)))
            broken(in, "a text that reads no register does not care whether there are any",
                   without.code, without.value);
    }
    return 0;
}
