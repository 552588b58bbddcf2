/*
 * Compiles a vertex and a fragment shader, links them into one program and looks up its uniforms
 * by name. Build stores the id only after a successful link, together with the context generation
 * that the destructor checks before deleting.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

#include "platform/render/gl/GlContext.h"

namespace sk::gl {
namespace {

// Shaders and programs keep their logs alike; only the query functions differ.
template <typename GetParameter, typename GetLog>
std::string InfoLog(GLuint id, GetParameter getParameter, GetLog getLog) {
    GLint len = 0;
    getParameter(id, GL_INFO_LOG_LENGTH, &len);
    // The reported length counts the closing zero. With no log, the single zeroed char still gives
    // a valid empty string.
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    getLog(id, len, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                InfoLog(s, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (!id_ || !GlContext::Owns(generation_)) return;
    // GL may give a deleted id to a later program, so GlState hears of the deletion.
    GlState::Deleted(id_, 0);
    glDeleteProgram(id_);
}

bool GlProgram::Build(const std::string& header, const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders live on until their program is deleted, so they can be released here
    // whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + InfoLog(p, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(p);
        return false;
    }
    id_ = p;
    generation_ = GlContext::generation();
    return true;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // A name the program does not use gives -1, which is cached too; GL ignores values set at -1.
    GLint loc = glGetUniformLocation(id_, name);
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace sk::gl
