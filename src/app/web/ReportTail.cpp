/*
 * Reads the bytes added to a growing file since the last call, joins them to the unfinished line
 * kept from before, and passes each complete line to the page.
 */
#include "app/web/ReportTail.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>

namespace sk {
namespace {

EM_JS(void, sk_report_line, (const char* line), {
    var text = UTF8ToString(line);
    out(text);  // the page's print: the console with ?log=info
    var el = document.getElementById("report");
    if (el) el.textContent += text + "\n";
});

}  // namespace

ReportTail::ReportTail(std::string path) : path_(std::move(path)) {}

void ReportTail::Forward() {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path_, ec);
    if (ec || size <= offset_) return;
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string chunk(static_cast<size_t>(size - offset_), '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // Only the bytes really read move offset_, so after a short read the next call takes up the
    // rest.
    chunk.resize(static_cast<size_t>(in.gcount()));
    offset_ += chunk.size();
    partial_ += chunk;
    // From "ab\ncd" the line "ab" goes out, and "cd" waits in partial_ for its newline.
    for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
        sk_report_line(partial_.substr(0, nl).c_str());
        partial_.erase(0, nl + 1);
    }
}

}  // namespace sk
