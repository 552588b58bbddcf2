#pragma once
#include "platform/render/gl/GlApi.h"

#include <cstdint>

#include "platform/render/gl/GlContext.h"

namespace sk::gl {

// What the current context was last told: switches, the blend function, the program, the vertex
// array and the depth mask. The passes set what they need before each draw, so most calls would
// repeat what is already set; each still costs the driver a validation. All renderer code sets
// these through here. A new current context starts unknown.
class GlState {
public:
    static void Enable(GLenum cap, bool on) {
        int i = Slot(cap);
        State& s = Current();
        if (i >= 0 && s.caps[i] == (on ? 1 : 0)) return;
        if (i >= 0) s.caps[i] = on ? 1 : 0;
        if (on) glEnable(cap);
        else glDisable(cap);
    }
    static void BlendFunc(GLenum srcRgb, GLenum dstRgb, GLenum srcAlpha, GLenum dstAlpha) {
        State& s = Current();
        const GLenum want[4] = {srcRgb, dstRgb, srcAlpha, dstAlpha};
        if (s.blendKnown && s.blend[0] == want[0] && s.blend[1] == want[1] && s.blend[2] == want[2] &&
            s.blend[3] == want[3])
            return;
        for (int i = 0; i < 4; ++i) s.blend[i] = want[i];
        s.blendKnown = true;
        glBlendFuncSeparate(srcRgb, dstRgb, srcAlpha, dstAlpha);
    }
    static void DepthMask(bool write) {
        State& s = Current();
        if (s.depthMask == (write ? 1 : 0)) return;
        s.depthMask = write ? 1 : 0;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
    static void UseProgram(GLuint id) {
        State& s = Current();
        if (s.programKnown && s.program == id) return;
        s.program = id;
        s.programKnown = true;
        glUseProgram(id);
    }
    static void BindVertexArray(GLuint id) {
        State& s = Current();
        if (s.arrayKnown && s.array == id) return;
        s.array = id;
        s.arrayKnown = true;
        glBindVertexArray(id);
    }
    // A deleted name may come back for a new object: forget it was bound.
    static void Deleted(GLuint program, GLuint array) {
        State& s = Current();
        if (program && s.program == program) s.programKnown = false;
        if (array && s.array == array) s.arrayKnown = false;
    }

private:
    struct State {
        uint32_t context = 0;
        int8_t caps[6] = {-1, -1, -1, -1, -1, -1};  // -1 unknown
        int8_t depthMask = -1;
        bool blendKnown = false, programKnown = false, arrayKnown = false;
        GLenum blend[4] = {};
        GLuint program = 0, array = 0;
    };
    static int Slot(GLenum cap) {
        switch (cap) {
            case GL_DEPTH_TEST: return 0;
            case GL_BLEND: return 1;
            case GL_CULL_FACE: return 2;
            case GL_SCISSOR_TEST: return 3;
            case GL_STENCIL_TEST: return 4;
            case GL_POLYGON_OFFSET_FILL: return 5;
            default: return -1;
        }
    }
    static State& Current() {
        static State state;
        if (state.context != GlContext::generation()) {
            state = State{};
            state.context = GlContext::generation();
        }
        return state;
    }
};

}  // namespace sk::gl
