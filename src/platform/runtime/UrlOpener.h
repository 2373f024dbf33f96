// UrlOpener: which URLs the game may hand to the desktop, and the handlers that do the handing:
// System() starts xdg-open, Logging() only logs (headless runs, tests). Application::OpenURL checks
// every URL with WhyRefused and passes the good ones to the handler installed there.
//
// A URL is opened only if all of these hold, because it may come from downloaded content:
// - at most MaxLength bytes, each one of the characters RFC 3986 allows in a URL (so no control
//   characters, whitespace, non-ASCII bytes, quotes, backslashes, backticks, <>, {}, | or ^), and
//   every '%' starts a %XX escape;
// - the scheme is http or https (any letter case), followed by "//";
// - the host is not empty and is a name (letters, digits, '-', '.', '_', '~', %XX) or a bracketed
//   IPv6 address; an optional port is 1 to 65535; no "user@" part (a classic way to disguise the
//   real host, and the game never needs credentials in a link).
// The URL always starts with "http", so the opener can never take it for a command-line option.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // Opens the URL (already checked); returns false if it could not even try.
    using Handler = std::function<bool(const std::string&)>;

    static constexpr std::size_t MaxLength = 4096;

    // nullopt when the URL may be opened, else a short reason fit for the log.
    static std::optional<std::string_view> WhyRefused(std::string_view url);
    static bool IsAllowed(std::string_view url) { return !WhyRefused(url); }

    // Starts `xdg-open URL` without waiting for it; true if it started.
    static Handler System();
    // Opens nothing: logs "OpenURL: <url>" at info level and returns true.
    static Handler Logging();

    // Starts `program` (looked up in PATH) with exactly argv = {program, argument}: no shell, so
    // nothing in `argument` is interpreted. The child gets its own session, the default signal
    // mask and dispositions, stdin and stdout on /dev/null, stderr shared with the game (so a
    // player can see why a link did not open), and no other file descriptor of the game.
    // Returns its pid, or -1 after logging why it could not start.
    static pid_t Spawn(const std::string& program, const std::string& argument);
    // Waits for `pid` on a detached thread, so the exited child leaves no zombie and the caller
    // never blocks. If no thread can be started, the child is reaped by a later call instead.
    static void ReapInBackground(pid_t pid);

    // `text` fit for one log line: bytes outside printable ASCII, and backslashes, become \xNN; anything past
    // maxLength bytes is cut and marked with "...".
    static std::string Printable(std::string_view text, std::size_t maxLength = 200);
};

}  // namespace engine
