#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { debug, error };

// Takes every line of the log. Without one, errors go to standard error and the rest is dropped.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;
void setLogSink(LogSink sink);

inline constexpr std::string_view kDefaultLogTag = "sunquill";

void logDebug(std::string_view text, std::string_view tag = kDefaultLogTag);

// Something is wrong, and the game goes on without it.
void logError(std::string_view text);

// As `logError`, but a text that has been logged this way before is left out.
void logErrorOnce(const std::string& text);

void reportFailedAssertion(std::string_view message, const char* file, const char* function,
                           int line);

}  // namespace engine

// Logs the message and the place when the condition does not hold, and carries on.
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? void()                 \
                 : ::engine::reportFailedAssertion(message, __FILE_NAME__, __func__, __LINE__))
