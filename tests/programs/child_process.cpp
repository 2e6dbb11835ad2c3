#include "child_process.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void close_all(std::initializer_list<int> fds)
{
    const int error = errno;
    for (const int fd : fds) {
        close(fd);
    }
    errno = error;
}

const char *const full_device = "/dev/full";

// A pipe whose ends the programs it starts do not inherit.
bool open_pipe(int ends[2])
{
    if (pipe(ends) != 0) {
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (fcntl(ends[i], F_SETFD, FD_CLOEXEC) != 0) {
            close_all({ends[0], ends[1]});
            return false;
        }
    }
    return true;
}

// The child's own failures end it with these, as a shell's do: it could
// not set up its descriptors, or could not start the program.
constexpr int child_setup_failed = 126;
constexpr int child_exec_failed = 127;

// In the child: make descriptor `fd` a copy of `source`.
void copy_descriptor(int source, int fd)
{
    if (dup2(source, fd) < 0) {
        _exit(child_setup_failed);
    }
}

// In the child: point descriptor `fd` at `path`, opened with `flags`.
void redirect(int fd, const char *path, int flags)
{
    const int opened = open(path, flags);
    if (opened < 0) {
        _exit(child_setup_failed);
    }
    // A parent started with `fd` closed hands it straight back to open.
    if (opened != fd) {
        copy_descriptor(opened, fd);
        close(opened);
    }
}

void set_up_child_descriptors(output_target target, int out_write, int err_write)
{
    redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
    switch (target) {
    case output_target::pipe:
        copy_descriptor(out_write, STDOUT_FILENO);
        break;
    case output_target::full_disk:
        redirect(STDOUT_FILENO, full_device, O_WRONLY);
        break;
    case output_target::closed:
        close(STDOUT_FILENO);
        break;
    }
    copy_descriptor(err_write, STDERR_FILENO);
}

// Runs in the child and never returns into the test runner's own code:
// only async-signal-safe calls, on what was built before the fork.
[[noreturn]] void exec_in_child(char *const argv[], char *const envp[], output_target target,
                                int out_write, int err_write)
{
    set_up_child_descriptors(target, out_write, err_write);
    execve(argv[0], argv, envp);
    _exit(child_exec_failed);
}

// Reads both pipes to their end without letting either fill up.
void drain(int out_read, int err_read, child_result &result)
{
    pollfd fds[2] = {{out_read, POLLIN, 0}, {err_read, POLLIN, 0}};
    std::string *sinks[2] = {&result.out, &result.err};
    int open_count = 2;
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("poll");
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

void collect_status(pid_t child, child_result &result)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            fail("waitpid");
        }
    }
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
}

// The char *const[] that execve wants, pointing into texts.
std::vector<char *> null_terminated(std::vector<std::string> &texts)
{
    std::vector<char *> pointers(texts.size() + 1, nullptr);
    std::transform(texts.begin(), texts.end(), pointers.begin(),
                   [](std::string &text) { return text.data(); });
    return pointers;
}

} // namespace

bool full_device_exists()
{
    return access(full_device, W_OK) == 0;
}

const char *why_no_full_device()
{
    return "this system has no full device, /dev/full";
}

std::string in_platform_line_endings(const std::string &text)
{
    return text;
}

std::string with_newlines(const std::string &text)
{
    return text;
}

child_result run_program(const std::string &path, const std::vector<std::string> &args,
                         output_target target, const std::vector<std::string> *env)
{
    std::vector<std::string> argv_text{path};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char *> argv = null_terminated(argv_text);
    std::vector<std::string> env_text = env != nullptr ? *env : std::vector<std::string>{};
    std::vector<char *> envp = null_terminated(env_text);
    char *const *const environment = env != nullptr ? envp.data() : environ;

    int out_pipe[2];
    int err_pipe[2];
    if (!open_pipe(out_pipe)) {
        fail("pipe");
    }
    if (!open_pipe(err_pipe)) {
        close_all({out_pipe[0], out_pipe[1]});
        fail("pipe");
    }
    // Anything the test runner has buffered would otherwise be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close_all({out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]});
        fail("fork");
    }
    if (child == 0) {
        exec_in_child(argv.data(), environment, target, out_pipe[1], err_pipe[1]);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    child_result result;
    drain(out_pipe[0], err_pipe[0], result);
    collect_status(child, result);
    return result;
}

child_result run_built_program(const std::string &path, const std::vector<std::string> &args,
                               output_target target, const std::vector<std::string> *env)
{
    // Empty when the build's programs run here as they are.
    const std::vector<std::string> emulator = {EMULATOR_WORDS};
    if (emulator.empty()) {
        return run_program(path, args, target, env);
    }
    std::vector<std::string> emulator_args(emulator.begin() + 1, emulator.end());
    emulator_args.push_back(path);
    emulator_args.insert(emulator_args.end(), args.begin(), args.end());
    return run_program(emulator.front(), emulator_args, target, env);
}
