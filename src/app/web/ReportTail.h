#pragma once
#include <cstdint>
#include <string>

namespace sk {

// Follows the bot's report file and copies each finished line to the console and into the
// page's <pre id="report">, so a browser shows what --report writes.
class ReportTail {
public:
    explicit ReportTail(std::string path);
    // Copies the lines completed since the last call.
    void Forward();

private:
    std::string path_;
    std::uintmax_t offset_ = 0;
    std::string partial_;
};

}  // namespace sk
