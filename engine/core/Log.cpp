/*
 * Passes each log line through `write` to a sink kept in a service, together with the set of texts
 * already reported, so both are dropped when the services are released.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <unordered_set>

#include "engine/core/Services.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

struct Log {
    LogSink sink;
    std::unordered_set<std::string> reported;
};

void write(LogLevel level, std::string_view tag, std::string_view text) {
    if (const LogSink& sink = service<Log>().sink) {
        sink(level, tag, text);
    } else if (level == LogLevel::error) {
        // `%s` needs a closing null, which a `string_view` does not promise, so both are copied
        // into strings.
        std::fprintf(stderr, "%s: %s\n", std::string(tag).c_str(), std::string(text).c_str());
    }
}

}  // namespace

void setLogSink(LogSink sink) { service<Log>().sink = std::move(sink); }

void logDebug(std::string_view text, std::string_view tag) { write(LogLevel::debug, tag, text); }

void logError(std::string_view text) { write(LogLevel::error, kDefaultLogTag, text); }

void logErrorOnce(const std::string& text) {
    // `second` is true only when the text was not yet in the set.
    if (service<Log>().reported.insert(text).second) logError(text);
}

void reportFailedAssertion(std::string_view message, const char* file, const char* function,
                           int line) {
    logError(format("Assert failed: %s", std::string(message).c_str()));
    logError(format("%s function:%s line:%d", file, function, line));
}

}  // namespace engine
