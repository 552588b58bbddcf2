#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

enum class LogLevel { Info, Warning, Error };

// The engine's log: single lines. Tests capture them with Debug::Capture.
class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines also go to stderr unless muted (tests and benchmarks mute them).
    static void SetEcho(bool echo);
    // Lines below this level are not echoed (captures still see every line).
    static void SetEchoLevel(LogLevel level);

    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& lines() const { return lines_; }
        std::vector<std::string> errors() const;
        bool Contains(std::string_view fragment) const;
        void Clear() { lines_.clear(); levels_.clear(); }

    private:
        friend class Debug;
        std::vector<std::string> lines_;
        std::vector<LogLevel> levels_;
        Capture* previous_ = nullptr;
    };
};

}  // namespace sk
