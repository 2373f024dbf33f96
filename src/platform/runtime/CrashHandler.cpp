// CrashHandler: the signal handler and its pre-allocated state (see CrashHandler.h). Nothing in
// the handler allocates or takes a lock: the report is built from fixed buffers with write(2).
#include "platform/runtime/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kCrashFrames = 64;

// The log's path as a C string, copied at Install so the handler never touches std::string.
char g_crashLogPath[4096] = {};
std::vector<char> g_crashStack;
bool g_crashInstalled = false;

const char* CrashSignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (aborted)";
        default: return "unknown signal";
    }
}

void CrashWrite(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void CrashReport(int fd, int signal, void* const* frames, int count) {
    CrashWrite(fd, "\n[crash] stylesprint: fatal signal ");
    CrashWrite(fd, CrashSignalName(signal));
    CrashWrite(fd, "; backtrace:\n");
    backtrace_symbols_fd(frames, count, fd);
    CrashWrite(fd, "[crash] end of backtrace\n");
}

void OnCrashSignal(int signal) {
    void* frames[kCrashFrames];
    const int count = backtrace(frames, kCrashFrames);
    CrashReport(STDERR_FILENO, signal, frames, count);
    if (g_crashLogPath[0] != '\0') {
        const int fd = ::open(g_crashLogPath, O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd >= 0) {
            CrashReport(fd, signal, frames, count);
            ::fsync(fd);
            ::close(fd);
        }
    }
    // Back to the default action and raised again: the process ends with the signal it got.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void CrashHandler::Install(const std::optional<std::filesystem::path>& logFile) {
    const std::string path = logFile ? logFile->string() : std::string();
    if (path.size() < sizeof(g_crashLogPath)) {
        std::memcpy(g_crashLogPath, path.c_str(), path.size() + 1);
    } else {
        g_crashLogPath[0] = '\0';
    }
    if (g_crashInstalled) return;
    g_crashInstalled = true;
    // backtrace() loads libgcc on first use, which allocates: do it now, not in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    // An own stack, so a stack overflow can still be reported.
    g_crashStack.resize(static_cast<size_t>(SIGSTKSZ) * 4);
    stack_t stack{};
    stack.ss_sp = g_crashStack.data();
    stack.ss_size = g_crashStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnCrashSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kCrashSignals) sigaction(signal, &action, nullptr);
}

}  // namespace engine
