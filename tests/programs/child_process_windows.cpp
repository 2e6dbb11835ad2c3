// The child processes of child_process.hpp on Windows, which has no fork:
// programs start with CreateProcess.

#include "child_process.hpp"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <windows.h>

namespace
{

// Wine shows Linux's full device to Windows programs on its drive Z:.
const char *const full_device = "Z:\\dev\\full";
[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what + ": Windows error " + std::to_string(GetLastError()));
}

// Closes a handle when it goes out of scope.
struct owned_handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    owned_handle() = default;
    explicit owned_handle(HANDLE h) : handle(h) {}
    owned_handle(const owned_handle &) = delete;
    owned_handle &operator=(const owned_handle &) = delete;
    ~owned_handle()
    {
        close();
    }
    void close()
    {
        if (handle != INVALID_HANDLE_VALUE && handle != nullptr) {
            CloseHandle(handle);
        }
        handle = INVALID_HANDLE_VALUE;
    }
};

SECURITY_ATTRIBUTES inheritable()
{
    return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

// A pipe whose write end the child inherits and whose read end it does not.
void open_pipe(owned_handle &read_end, owned_handle &write_end)
{
    SECURITY_ATTRIBUTES attributes = inheritable();
    if (CreatePipe(&read_end.handle, &write_end.handle, &attributes, 0) == 0) {
        fail("CreatePipe");
    }
    SetHandleInformation(read_end.handle, HANDLE_FLAG_INHERIT, 0);
}

HANDLE open_inheritable(const char *path, DWORD access)
{
    SECURITY_ATTRIBUTES attributes = inheritable();
    return CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes, OPEN_EXISTING,
                       0, nullptr);
}

// One argument as CommandLineToArgvW and the C runtime read it back:
// quoted, with a quote and the backslashes before it escaped.
std::string quoted(const std::string &argument)
{
    std::string text = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, '\\');
    return text + "\"";
}

std::string command_line(const std::string &path, const std::vector<std::string> &args)
{
    std::string line = quoted(path);
    for (const std::string &argument : args) {
        line += " " + quoted(argument);
    }
    return line;
}

// An environment block: each setting ended by a NUL, and one NUL more.
std::string environment_block(const std::vector<std::string> &env)
{
    std::string block;
    for (const std::string &setting : env) {
        block += setting;
        block += '\0';
    }
    block += '\0';
    // An empty block still needs its two NULs.
    if (env.empty()) {
        block += '\0';
    }
    return block;
}

void read_all(HANDLE from, std::string &into)
{
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) != 0 && got > 0) {
        into.append(buffer, got);
    }
}

// The UTF-8 text as Windows' own UTF-16: a program's path may hold letters
// outside ASCII, which the ANSI calls would read in the code page instead.
std::wstring wide(const std::string &text)
{
    if (text.empty()) {
        return std::wstring();
    }
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) {
        fail("reading as UTF-8: " + text);
    }
    std::wstring converted(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        converted.data(), length);
    return converted;
}

// Starts command_text with its standard output sent to target, captures both
// of its output streams and waits for it.
child_result start_and_collect(const std::string &command_text, output_target target,
                               const std::vector<std::string> *env)
{
    owned_handle in(open_inheritable("NUL", GENERIC_READ));
    owned_handle out_read;
    owned_handle out_write;
    owned_handle err_read;
    owned_handle err_write;
    open_pipe(err_read, err_write);
    HANDLE child_out = INVALID_HANDLE_VALUE;
    switch (target) {
    case output_target::pipe:
        open_pipe(out_read, out_write);
        child_out = out_write.handle;
        break;
    case output_target::full_disk:
        out_write.handle = open_inheritable(full_device, GENERIC_WRITE);
        if (out_write.handle == INVALID_HANDLE_VALUE) {
            fail(std::string("opening ") + full_device);
        }
        child_out = out_write.handle;
        break;
    case output_target::closed:
        break;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.handle;
    startup.hStdOutput = child_out;
    startup.hStdError = err_write.handle;
    std::wstring line = wide(command_text);
    // The settings are ASCII, and so an ANSI block.
    std::string block = env != nullptr ? environment_block(*env) : std::string();
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0,
                       env != nullptr ? block.data() : nullptr, nullptr, &startup, &process) == 0) {
        fail("CreateProcess " + command_text);
    }
    owned_handle process_handle(process.hProcess);
    owned_handle thread_handle(process.hThread);
    // Only the child holds the write ends now, so each read ends with it.
    out_write.close();
    err_write.close();

    child_result result;
    std::thread out_reader;
    if (out_read.handle != INVALID_HANDLE_VALUE) {
        out_reader = std::thread(read_all, out_read.handle, std::ref(result.out));
    }
    read_all(err_read.handle, result.err);
    if (out_reader.joinable()) {
        out_reader.join();
    }
    WaitForSingleObject(process_handle.handle, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process_handle.handle, &code) == 0) {
        fail("GetExitCodeProcess");
    }
    result.exit_status = static_cast<int>(code);
    return result;
}

} // namespace

bool full_device_exists()
{
    const owned_handle device(open_inheritable(full_device, GENERIC_WRITE));
    return device.handle != INVALID_HANDLE_VALUE;
}

const char *why_no_full_device()
{
    return "this system has no full device: wine shows Linux's /dev/full as Z:\\dev\\full";
}

std::string in_platform_line_endings(const std::string &text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

std::string with_newlines(const std::string &text)
{
    std::string converted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            converted += text[i];
        }
    }
    return converted;
}

child_result run_program(const std::string &path, const std::vector<std::string> &args,
                         output_target target, const std::vector<std::string> *env)
{
    return start_and_collect(command_line(path, args), target, env);
}

// The harness runs under wine itself, which starts Windows programs.
child_result run_built_program(const std::string &path, const std::vector<std::string> &args,
                               output_target target, const std::vector<std::string> *env)
{
    return run_program(path, args, target, env);
}
