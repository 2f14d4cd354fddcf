// SPDX-License-Identifier: MIT
// Quorvex35.dll as a caller sees it: loaded by file name, its two entries
// bound by their exported names, called with the conventions they promise.
#include <float.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "quorvex35.h"

namespace {

using FlatEntry = int32_t(__stdcall *)(const char *, double *, double, double, double *);
using RecordEntry = int32_t(__cdecl *)(CalcRequest *);

// Pushes `size` bytes of arguments copied from `args`, calls `entry`, and
// reports in *left how many of those bytes were still on the stack after it
// returned: 0 when the callee removed them (stdcall), `size` when it left
// them to the caller (cdecl). The stack is restored either way, so a wrong
// convention shows as a number instead of a crash.
extern "C" int32_t call_counting_stack(const void *entry, const void *args, uint32_t size,
                                       uint32_t *left);
asm(R"(
    .text
    .globl _call_counting_stack
    .def _call_counting_stack; .scl 2; .type 32; .endef
_call_counting_stack:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl %esp, %ebx
    movl 16(%ebp), %ecx
    subl %ecx, %esp
    movl %esp, %edi
    movl 12(%ebp), %esi
    cld
    rep movsb
    call *8(%ebp)
    movl %ebx, %ecx
    subl %esp, %ecx
    movl 20(%ebp), %edx
    movl %ecx, (%edx)
    movl %ebx, %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");

// The flat entry's 28 bytes, laid out as a caller pushes them.
#pragma pack(push, 4)
struct FlatArguments {
    const char *text;
    double *memory;
    double x;
    double y;
    double *result;
};
#pragma pack(pop)
static_assert(sizeof(FlatArguments) == 28, "stdcall argument block of _bQuorvex@28");

uintptr_t stack_pointer() {
    uintptr_t sp;
    asm volatile("movl %%esp, %0" : "=r"(sp));
    return sp;
}

class LoadedEngine : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryA("Quorvex35.dll");
        ASSERT_NE(module_, nullptr) << "LoadLibrary failed: " << GetLastError();
        flat_ = reinterpret_cast<FlatEntry>(
            reinterpret_cast<void *>(GetProcAddress(module_, "_bQuorvex@28")));
        record_ = reinterpret_cast<RecordEntry>(
            reinterpret_cast<void *>(GetProcAddress(module_, "Quorvex")));
        ASSERT_NE(flat_, nullptr);
        ASSERT_NE(record_, nullptr);
    }
    void TearDown() override {
        if (module_ != nullptr) {
            EXPECT_TRUE(FreeLibrary(module_));
        }
    }

    HMODULE module_ = nullptr;
    FlatEntry flat_ = nullptr;
    RecordEntry record_ = nullptr;
};

TEST_F(LoadedEngine, FlatEntryEvaluatesWithX) {
    double result = -1.0;
    EXPECT_EQ(flat_("2*x+1", nullptr, 3.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 7.0);
    EXPECT_EQ(flat_("x*y", nullptr, 2.5, -4.0, &result), CALC_OK);
    EXPECT_EQ(result, -10.0);
}

// A host that reads its own last-error value after a call finds it as it
// left it: on the call that makes the thread's state, on a text read afresh,
// compiled or run from the cache, on an error, through either entry, on
// this thread and on a new one.
void expect_last_error_kept(FlatEntry flat, RecordEntry record) {
    const char *const texts[] = {"2*x+1", "2*x+1", "2*x+1", "2*x+1", "sqrt(-1)", "ln(x)+1"};
    for (const char *text : texts) {
        SetLastError(0xBEEF);
        double result = 0.0;
        flat(text, nullptr, 3.0, 0.0, &result);
        EXPECT_EQ(GetLastError(), 0xBEEFu) << text;
        CalcRequest request{};
        request.text = text;
        SetLastError(1234);
        record(&request);
        EXPECT_EQ(GetLastError(), 1234u) << text;
    }
}

struct LastErrorWork {
    FlatEntry flat;
    RecordEntry record;
};

DWORD WINAPI last_error_thread(LPVOID context) {
    auto *work = static_cast<LastErrorWork *>(context);
    expect_last_error_kept(work->flat, work->record);
    return 0;
}

TEST_F(LoadedEngine, CallsKeepTheHostsLastError) {
    expect_last_error_kept(flat_, record_);
    LastErrorWork work{flat_, record_};
    HANDLE thread = CreateThread(nullptr, 0, last_error_thread, &work, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

TEST_F(LoadedEngine, FlatEntryTakesNullText) {
    double result = 42.0;
    EXPECT_EQ(flat_(nullptr, nullptr, 3.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(flat_(nullptr, nullptr, 3.0, 0.0, nullptr), CALC_OK);
}

TEST_F(LoadedEngine, FlatEntryErrorsLeaveZero) {
    double result = 42.0;
    EXPECT_EQ(flat_("(1", nullptr, 0.0, 0.0, &result), CALC_ERR_PAREN);
    EXPECT_EQ(result, 0.0);
    result = 42.0;
    EXPECT_EQ(flat_("x/0", nullptr, 5.0, 0.0, &result), CALC_ERR_DIV_ZERO);
    EXPECT_EQ(result, 0.0);
    result = 42.0;
    EXPECT_EQ(flat_("2+", nullptr, 0.0, 0.0, &result), CALC_ERR_SYNTAX);
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(flat_("[A]", nullptr, 0.0, 0.0, nullptr), CALC_ERR_MEMORY);
}

TEST_F(LoadedEngine, FlatEntryReadsRegisters) {
    double registers[26] = {};
    registers[0] = 1.5;   // A
    registers[25] = 4.0;  // Z
    double result = 0.0;
    EXPECT_EQ(flat_("[A]*[Z]+x", registers, 1.0, 0.0, &result), CALC_OK);
    EXPECT_EQ(result, 7.0);
}

TEST_F(LoadedEngine, RecordEntryEvaluates) {
    CalcRequest request{};
    request.text = "2*x+1";
    request.x = 3.0;
    EXPECT_EQ(record_(&request), CALC_OK);
    EXPECT_EQ(request.value, 7.0);

    request = CalcRequest{};
    request.text = "1/0";
    request.value = 42.0;
    EXPECT_EQ(record_(&request), CALC_ERR_DIV_ZERO);
    EXPECT_EQ(request.value, 0.0);
}

TEST_F(LoadedEngine, FlatEntryRemovesItsOwnTwentyEightBytes) {
    double result = 0.0;
    FlatArguments args{"2*x+1", nullptr, 3.0, 0.0, &result};
    uint32_t left = 0xdeadbeef;
    int32_t code =
        call_counting_stack(reinterpret_cast<const void *>(flat_), &args, sizeof args, &left);
    EXPECT_EQ(code, CALC_OK);
    EXPECT_EQ(result, 7.0);
    EXPECT_EQ(left, 0u) << "the callee must pop its 28 bytes of arguments";
}

TEST_F(LoadedEngine, RecordEntryLeavesItsArgumentToTheCaller) {
    CalcRequest request{};
    request.text = "2*x+1";
    request.x = 3.0;
    CalcRequest *args = &request;
    uint32_t left = 0xdeadbeef;
    int32_t code =
        call_counting_stack(reinterpret_cast<const void *>(record_), &args, sizeof args, &left);
    EXPECT_EQ(code, CALC_OK);
    EXPECT_EQ(request.value, 7.0);
    EXPECT_EQ(left, sizeof args) << "Quorvex is cdecl: the caller removes the argument";
}

// A convention mismatch of even one entry would move the stack pointer by 28
// or 4 bytes a call; over this many calls it would also overrun the stack.
TEST_F(LoadedEngine, StackStaysBalancedOverManyCalls) {
    constexpr int kCalls = 100000;
    double sum = 0.0;
    int failures = 0;
    uintptr_t before = stack_pointer();
    for (int i = 0; i < kCalls; ++i) {
        double result = 0.0;
        failures += flat_("x+1", nullptr, i, 0.0, &result) != CALC_OK;
        CalcRequest request{};
        request.text = "x-1";
        request.x = result;
        failures += record_(&request) != CALC_OK;
        sum += request.value;
    }
    uintptr_t after = stack_pointer();
    EXPECT_EQ(before, after);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(sum, static_cast<double>(kCalls) * (kCalls - 1) / 2);
}

// A host that unmasks traps with _controlfp, as Delphi programs do, or runs
// the x87 unit at 53 bits, as MSVC-built programs do, or rounds otherwise:
// the DLL gives the results it gives in its own environment, raises no
// exception, and leaves the host's control word as it found it.
TEST_F(LoadedEngine, HostControlWordsChangeNothing) {
    const char *texts[] = {"maxval*2",      "10^400",    "1e+308*10",
                           "{^,10,400}",    "sinh(800)", "lcm(0.5,0.5)",
                           "scale(1,5000)", "1/3+x",     "sin(x)*gamma(x+0.5)",
                           "2^(-1074*x)",   "exp(x)/3",  "sqrt(x)-atan2(1,x)"};
    struct Expected {
        int32_t code;
        double value;
    };
    std::vector<Expected> expected;
    for (const char *text : texts) {
        double value = 0.0;
        int32_t code = flat_(text, nullptr, 1.25, 0.0, &value);
        expected.push_back({code, value});
    }
    struct Host {
        const char *name;
        unsigned int control;
        unsigned int mask;
    };
    const Host hosts[] = {
        {"traps unmasked", _EM_INEXACT | _EM_DENORMAL, _MCW_EM},
        {"53-bit precision", _PC_53, _MCW_PC},
        {"24-bit precision", _PC_24, _MCW_PC},
        {"rounding up", _RC_UP, _MCW_RC},
        {"rounding toward zero", _RC_CHOP, _MCW_RC},
    };
    const unsigned int own = _controlfp(0, 0);
    for (const Host &host : hosts) {
        _clearfp();
        _controlfp(host.control, host.mask);
        const unsigned int set = _controlfp(0, 0);
        std::vector<Expected> got;
        for (const char *text : texts) {
            double value = 0.0;
            int32_t code = flat_(text, nullptr, 1.25, 0.0, &value);
            got.push_back({code, value});
        }
        const unsigned int after = _controlfp(0, 0);
        _clearfp();
        _controlfp(own, _MCW_EM | _MCW_PC | _MCW_RC);
        EXPECT_EQ(after, set) << host.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].code, expected[i].code) << host.name << ": " << texts[i];
            EXPECT_EQ(std::memcmp(&got[i].value, &expected[i].value, sizeof(double)), 0)
                << host.name << ": " << texts[i] << " gave " << got[i].value << ", not "
                << expected[i].value;
        }
    }
}

TEST_F(LoadedEngine, OnlyTheExactNamesBind) {
    for (const char *name : {"bQuorvex@28", "bQuorvex", "_bQuorvex", "_Quorvex", "DllMain"})
        EXPECT_EQ(GetProcAddress(module_, name), nullptr) << name;
}

// The export directory of the mapped image: the names it holds, in the order
// of its name table, and how many entries its address table has.
struct Exports {
    std::vector<std::string> names;
    DWORD functions = 0;
};

Exports read_exports(HMODULE module) {
    auto base = reinterpret_cast<const unsigned char *>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS32 *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &entry =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    Exports exports;
    if (entry.VirtualAddress == 0)
        return exports;
    auto directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + entry.VirtualAddress);
    exports.functions = directory->NumberOfFunctions;
    auto names = reinterpret_cast<const DWORD *>(base + directory->AddressOfNames);
    for (DWORD i = 0; i < directory->NumberOfNames; ++i)
        exports.names.emplace_back(reinterpret_cast<const char *>(base + names[i]));
    return exports;
}

TEST_F(LoadedEngine, ExportTableHoldsExactlyTheTwoEntries) {
    Exports exports = read_exports(module_);
    EXPECT_EQ(exports.functions, 2u);
    EXPECT_EQ(exports.names, (std::vector<std::string>{"Quorvex", "_bQuorvex@28"}));
}

// Each load attaches the library to the process afresh, and each unload
// detaches it: the lock must be usable after every new attach. A function
// call and a reduction both take it.
TEST(EngineReload, EvaluatesAfterEachNewAttach) {
    for (int round = 0; round < 3; ++round) {
        HMODULE module = LoadLibraryA("Quorvex35.dll");
        ASSERT_NE(module, nullptr);
        auto flat = reinterpret_cast<FlatEntry>(
            reinterpret_cast<void *>(GetProcAddress(module, "_bQuorvex@28")));
        ASSERT_NE(flat, nullptr);
        double result = 0.0;
        EXPECT_EQ(flat("sqrt(x)*2+1", nullptr, 9.0, 0.0, &result), CALC_OK) << round;
        EXPECT_EQ(result, 7.0) << round;
        EXPECT_TRUE(FreeLibrary(module));
        EXPECT_EQ(GetModuleHandleA("Quorvex35.dll"), nullptr)
            << "still attached in round " << round;
    }
}

}  // namespace
