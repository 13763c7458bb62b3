/*
 * Builds shader programs from two source bodies and owns the resulting GL name, with 0 standing
 * for no program. Build compiles the vertex stage, then the fragment stage, then links, logging
 * the first failure and returning nothing. The Set overloads write to whichever program is in use,
 * so Use must come before them; Uniform works without it.
 */
#include <epoxy/gl.h>

#include "engine/render/GlProgram.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// GLSL wants the version line ahead of everything else, so any #define belongs in the body that
// follows. ES has no default float precision in fragment shaders, hence the precision lines.
std::string VersionLine() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n"
                                 : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and may be 0, so at least one character is
    // allotted; the loop below trims the zero and trailing line breaks.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) {
        log.pop_back();
    }
    return log;
}

GLuint Compile(GLenum stage, std::string_view body, std::string_view name) {
    const std::string source = VersionLine() + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Shader " + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_ != 0) {
        glDeleteProgram(id_);
    }
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // The old program passes to `other` and is deleted with it, so moving an object onto itself
    // does no harm.
    std::swap(id_, other.id_);
    return *this;
}

std::optional<GlProgram> GlProgram::Build(std::string_view name, std::string_view vertexBody,
                                          std::string_view fragmentBody) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, name);
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentBody, name) : 0;
    // The fragment stage is skipped when the vertex stage fails, so this one test catches both.
    if (fragment == 0) {
        if (vertex != 0) {
            glDeleteShader(vertex);
        }
        return std::nullopt;
    }
    // The object owns the name from here on, so the early return after a failed link deletes the
    // program.
    GlProgram program;
    program.id_ = glCreateProgram();
    glAttachShader(program.id_, vertex);
    glAttachShader(program.id_, fragment);
    glLinkProgram(program.id_);
    // Attached shaders are only marked for deletion and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Shader " + std::string(name) + " does not link: " + InfoLog(program.id_, true));
        return std::nullopt;
    }
    return program;
}

void GlProgram::Use() const { glUseProgram(id_); }

// Gives -1 for a name the linked program does not use, and GL ignores writes to -1. That lets the
// untextured lit program set uTexture like the textured one.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

// GL_FALSE means the matrix is read column by column, as it is stored.
void GlProgram::Set(int location, const Matrix4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, value.m); }

void GlProgram::Set(int location, const Color& value) const {
    glUniform4f(location, value.r, value.g, value.b, value.a);
}

void GlProgram::Set(int location, float x, float y) const { glUniform2f(location, x, y); }

void GlProgram::Set(int location, float x, float y, float z) const { glUniform3f(location, x, y, z); }

void GlProgram::Set(int location, int value) const { glUniform1i(location, value); }

}  // namespace engine
