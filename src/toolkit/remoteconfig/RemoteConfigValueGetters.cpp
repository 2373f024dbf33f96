/*
 * Turns the remote configuration back-end's text answers into typed values. A GAValue asks the
 * back-end for an id, hands the text to the RemoteValueParser reading for its type, and returns
 * the caller's default when there is no back-end, no answer, an empty answer or a text that does
 * not parse. Only the last case is logged, because the others just mean that nothing was set
 * remotely. The parsers share one trimming step and keep no state.
 */
#include "toolkit/remoteconfig/RemoteConfigValueGetters.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"
#include "toolkit/startup/TavroGamesLoger.h"

namespace game {

namespace {

// Narrows the view without copying, so the result points into the caller's text and must not
// outlive it. The casts to unsigned char are needed because std::isspace is undefined for negative
// char values.
std::string_view TrimRemoteText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Has no general body: each type that GAValue is instantiated for needs its own specialisation for
// the log line.
template <class T>
const char* ClassName();
template <>
const char* ClassName<int>() {
    return "GAIntValue";
}
template <>
const char* ClassName<float>() {
    return "GAFloatValue";
}
template <>
const char* ClassName<std::string>() {
    return "GAStringValue";
}
template <>
const char* ClassName<bool>() {
    return "GABoolValue";
}

}  // namespace

std::optional<int> RemoteValueParser::ParseInt(std::string_view text) {
    text = TrimRemoteText(text);
    // std::from_chars does not accept a leading plus, so "+30" is cut to "30" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "30s" stops at the "s" and gives nullopt, not 30. A
    // number too large for int fails through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> RemoteValueParser::ParseFloat(std::string_view text) {
    text = TrimRemoteText(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan" successfully, so the finiteness check is what
    // refuses them.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> RemoteValueParser::ParseBool(std::string_view text) {
    text = TrimRemoteText(text);
    std::string lower(text);
    // Lowercasing a copy lets " TRUE " match, while "1" and "yes" still give nullopt.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::string RemoteValueException::Show(const std::string& className, const std::string& message,
                                       const std::string& id) {
    return "[" + className + "] incorrect Id " + message + " id: " + id;
}

template <class T>
T GAValue<T>::TryGetValue(const std::string& id, T defaultValue) {
    const std::optional<std::string> answer = _backend ? _backend->GetValue(id) : std::nullopt;
    // An empty answer counts as unset for strings too, so a remote value cannot blank out a
    // non-empty default.
    if (!answer || answer->empty()) return defaultValue;
    std::optional<T> parsed;
    if constexpr (std::is_same_v<T, int>) {
        parsed = RemoteValueParser::ParseInt(*answer);
    } else if constexpr (std::is_same_v<T, float>) {
        parsed = RemoteValueParser::ParseFloat(*answer);
    } else if constexpr (std::is_same_v<T, bool>) {
        parsed = RemoteValueParser::ParseBool(*answer);
    } else {
        parsed = *answer;
    }
    if (!parsed) {
        // For id "inters_cd" and answer "3x" this logs "[GAIntValue] incorrect Id '3x' is not a
        // value of its type id: inters_cd".
        TavroGamesLoger::DebugError(
            RemoteValueException::Show(ClassName<T>(), "'" + *answer + "' is not a value of its type", id));
        return defaultValue;
    }
    return *parsed;
}

// The body of TryGetValue is visible only here, so other files can link against just these four
// instantiations.
template class GAValue<int>;
template class GAValue<float>;
template class GAValue<std::string>;
template class GAValue<bool>;

}  // namespace game
