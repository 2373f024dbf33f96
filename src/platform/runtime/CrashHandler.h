// CrashHandler: on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes the signal and
// a backtrace (glibc's backtrace) to stderr and to the end of the log file, then lets the signal
// end the process as it would have (exit status and core dump unchanged). The handler runs on
// its own stack, so a stack overflow is reported too, and uses only async-signal-safe calls.
//
//     CrashHandler::Install(Log::FilePath());   // once the log is open; again after it moved
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class CrashHandler {
public:
    // Installs the handler for the fatal signals; `logFile` is where the report is appended
    // (none: stderr only). Calling it again only changes the file.
    static void Install(const std::optional<std::filesystem::path>& logFile);
};

}  // namespace engine
