#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace sunquill {

struct Outcome {
    int status = -1;     // -1 when the command did not exit by itself
    std::string output;  // standard output and standard error
};

inline Outcome runInShell(const std::string& command) {
    Outcome outcome;
    std::FILE* const pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
    if (const int status = pclose(pipe); WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

}  // namespace sunquill
