// UrlOpener: the URL checks, and starting the desktop's opener through posix_spawnp (never a
// shell) with a detached thread per child waiting for it to exit.
#include "platform/runtime/UrlOpener.h"

#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; Spawn passes it on so that the child inherits the
// game's environment.
extern char** environ;

namespace engine {

namespace {

// Plain ASCII ranges are used because the ctype functions depend on the locale and are undefined
// for negative char values.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// RFC 3986: unreserved, reserved (gen-delims and sub-delims) and '%'.
bool IsUrlChar(char c) {
    if (IsAlpha(c) || IsDigit(c)) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// The four-iterator form of std::equal also compares lengths, so "http" does not match "https" as
// a mere prefix.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::optional<std::string_view> CheckPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return "bad port";
    unsigned value = 0;
    for (char c : port) {
        if (!IsDigit(c)) return "bad port";
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535) return "bad port";
    return std::nullopt;
}

// Splits the part between "//" and the path into host and port. The '@' test comes first so that
// "name:word@host" is refused for its credentials and not reported as a bad port. WhyRefused has
// already checked the %XX escapes, so a '%' in a name needs no second look here.
std::optional<std::string_view> CheckAuthority(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) return "user name or password in the URL";
    std::string_view host;
    std::string_view rest;  // what follows the host: empty or ":port"
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return "unclosed '[' in the host";
        // For "[::1]:80", close is 4, host becomes "::1" and rest becomes ":80". Brackets are
        // needed because the address itself contains colons.
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        if (host.empty()) return "empty host";
        for (char c : host) {
            if (!IsHex(c) && c != ':' && c != '.') return "bad IPv6 address";
        }
    } else {
        const size_t colon = authority.find(':');
        // Without a colon the position is npos, and substr then takes the whole authority as the
        // host.
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
        if (host.empty()) return "empty host";
        for (char c : host) {
            if (!IsAlpha(c) && !IsDigit(c) && std::string_view("-._~%").find(c) == std::string_view::npos) {
                return "character not allowed in a host name";
            }
        }
    }
    if (rest.empty()) return std::nullopt;
    // Only the bracketed form can fail here, as in "[::1]x"; after a plain name, rest starts at
    // the colon that ended it.
    if (rest.front() != ':') return "unexpected text after the host";
    return CheckPort(rest.substr(1));
}

// The mutex and the list below are allocated once and never destroyed, so they stay usable even
// while static objects are being torn down at exit.
std::mutex& PendingMutex() {
    static std::mutex& mutex = *new std::mutex;
    return mutex;
}
std::vector<pid_t>& PendingChildren() {
    static std::vector<pid_t>& pending = *new std::vector<pid_t>;
    return pending;
}

// Children left over when no waiting thread could be started.
void ReapPending() {
    std::lock_guard<std::mutex> lock(PendingMutex());
    // WNOHANG makes waitpid return 0 for a child that is still running, which keeps it in the
    // list. ECHILD means there is no such child left to wait for, so its entry is dropped.
    std::erase_if(PendingChildren(), [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace

// Runs from cheap whole-string checks to the structure of the URL and returns the first reason
// found. The reasons are string literals, so the returned view outlives the call.
std::optional<std::string_view> UrlOpener::WhyRefused(std::string_view url) {
    if (url.empty()) return "empty URL";
    if (url.size() > MaxLength) return "URL too long";
    for (size_t i = 0; i < url.size(); ++i) {
        const auto byte = static_cast<unsigned char>(url[i]);
        if (byte < 0x20 || byte == 0x7f) return "control character in the URL";
        if (byte == ' ') return "whitespace in the URL";
        if (byte >= 0x80) return "non-ASCII byte in the URL, which must be %-escaped";
        if (!IsUrlChar(url[i])) return "character not allowed in a URL";
        // The length test comes first so that a '%' in the last two positions never leads to a
        // read past the end.
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) {
            return "'%' not followed by two hex digits";
        }
    }
    const size_t colon = url.find(':');
    const std::string_view scheme = url.substr(0, colon);
    if (colon == std::string_view::npos || !(EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https"))) {
        return "only http and https URLs are opened";
    }
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return "no '//' after the scheme";
    rest.remove_prefix(2);
    return CheckAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

pid_t UrlOpener::Spawn(const std::string& program, const std::string& argument) {
    // Each launch first collects finished children that had no waiting thread; this is the only
    // place the pending list is drained.
    ReapPending();

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        spdlog::warn("Could not start {}: out of memory", program);
        return -1;
    }
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        spdlog::warn("Could not start {}: out of memory", program);
        return -1;
    }

    // An exec keeps the signal mask and ignored signals, so both are reset explicitly for the
    // child. SIGKILL and SIGSTOP are left out because their handling cannot be changed and asking
    // for it may fail.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t allSignals;
    sigfillset(&allSignals);
    sigdelset(&allSignals, SIGKILL);
    sigdelset(&allSignals, SIGSTOP);
    const short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID;

    // From here rc holds the first error: later steps are skipped once it is nonzero, and every
    // path reaches the two destroy calls below.
    int rc = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (rc == 0) rc = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
#ifndef __EMSCRIPTEN__
    // The game's own files (log, saves, sockets) are none of the browser's business.
    if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    if (rc == 0) rc = posix_spawnattr_setsigmask(&attributes, &noSignals);
    if (rc == 0) rc = posix_spawnattr_setsigdefault(&attributes, &allSignals);
    // Own session: a Ctrl+C meant for the game does not reach the browser it started.
    if (rc == 0) rc = posix_spawnattr_setflags(&attributes, flags);

    pid_t pid = -1;
    if (rc == 0) {
        // The spawn interface takes non-const pointers for historical reasons but does not write
        // to the strings; the final nullptr ends the argument list.
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
#ifdef __EMSCRIPTEN__
        rc = ENOSYS;  // a browser page starts no processes; it opens links itself (WebBackend)
#else
        rc = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
#endif
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);

    // The posix_spawn family returns the error number instead of setting errno, so rc is what
    // strerror needs.
    if (rc != 0) {
        spdlog::warn("Could not start {}: {}", program, std::strerror(rc));
        return -1;
    }
    return pid;
}

void UrlOpener::ReapInBackground(pid_t pid) {
    // For waitpid, 0 and negative values mean a group of children or any child, so waiting on a
    // failed Spawn's -1 could take another child's exit status.
    if (pid <= 0) return;
    try {
        std::thread([pid] {
            int status = 0;
            // A signal can interrupt the wait, so EINTR retries; any other result ends the thread.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        }).detach();
    } catch (const std::system_error& e) {
        spdlog::warn("No thread to wait for child {} ({}); it is reaped later", pid, e.what());
        std::lock_guard<std::mutex> lock(PendingMutex());
        PendingChildren().push_back(pid);
    }
}

UrlOpener::Handler UrlOpener::System() {
    return [](const std::string& url) {
        const pid_t pid = Spawn("xdg-open", url);
        // True means only that xdg-open was started; its exit status is discarded, so a link it
        // fails to open still counts as success.
        if (pid < 0) return false;
        ReapInBackground(pid);
        return true;
    };
}

UrlOpener::Handler UrlOpener::Logging() {
    return [](const std::string& url) {
        spdlog::info("OpenURL: {}", url);
        return true;
    };
}

std::string UrlOpener::Printable(std::string_view text, std::size_t maxLength) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    const std::string_view shown = text.substr(0, maxLength);
    out.reserve(shown.size() + 3);
    for (char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        // Backslashes are escaped too, so a literal "\x0a" in the text cannot be confused with an
        // escaped newline.
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out.push_back(c);
        } else {
            out += "\\x";
            // The high four bits come first: a newline, byte 0x0a, becomes "\x0a". The unsigned
            // cast above keeps bytes from 0x80 up from giving a negative index.
            out.push_back(Hex[byte >> 4]);
            out.push_back(Hex[byte & 0xf]);
        }
    }
    if (text.size() > maxLength) out += "...";
    return out;
}

}  // namespace engine
