#pragma once
#include "platform/render/gl/GlApi.h"

#include <string>

#include "platform/render/gl/GlState.h"
#include <unordered_map>

namespace sk::gl {

// One linked shader program. Sources start without a version line: the context's header
// ("#version 330 core" or "#version 300 es" with precisions) is put in front.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's message in `error`.
    bool Build(const std::string& header, const char* vertex, const char* fragment, std::string& error);
    void Use() const { GlState::UseProgram(id_); }
    GLint Uniform(const char* name);
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    uint32_t generation_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace sk::gl
