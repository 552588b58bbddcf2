/*
 * Puts log text on single lines and hands them to the innermost live Capture and to stderr.
 * Captures form a chain through previous_, and one mutex guards the chain and the echo settings
 * while lines are written.
 */
#include "platform/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace sk {
namespace {

std::mutex gLogMutex;
bool gEcho = true;
LogLevel gEchoLevel = LogLevel::Info;
Debug::Capture* gCapture = nullptr;

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
    std::string line(text);
    // Both characters are replaced one for one, so "a\r\nb" becomes "a", two spaces and "b".
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (gCapture) {
        // Stored before the echo test and without the prefix, so muting does not affect captures.
        // Both lists grow together, because errors() pairs them by index.
        gCapture->lines_.push_back(line);
        gCapture->levels_.push_back(level);
    }
    if (gEcho && level >= gEchoLevel) {
        const char* prefix = level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    }
}

void Debug::SetEcho(bool echo) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    gEcho = echo;
}

void Debug::SetEchoLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    gEchoLevel = level;
}

Debug::Capture::Capture() {
    std::lock_guard<std::mutex> lock(gLogMutex);
    // A nested capture takes over: the outer one receives nothing until this one is destroyed.
    // Captures must therefore end in reverse order of creation, or gCapture would be left pointing
    // at a dead one.
    previous_ = gCapture;
    gCapture = this;
}

Debug::Capture::~Capture() {
    std::lock_guard<std::mutex> lock(gLogMutex);
    gCapture = previous_;
}

std::vector<std::string> Debug::Capture::errors() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (levels_[i] == LogLevel::Error) out.push_back(lines_[i]);
    return out;
}

bool Debug::Capture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace sk
