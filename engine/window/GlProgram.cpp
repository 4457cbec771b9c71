/*
 * Compiles and links a vertex and a fragment shader and sets the program's uniforms. Build
 * compiles both stages, links them and keeps the program only on success. The Set overloads find
 * the uniform through location, which remembers it by name. They write to whichever program is in
 * use, so call Use on this one first.
 */
#include "engine/window/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Returns the shader, which the caller must delete, or 0 after logging the driver's message.
GLuint compile(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // A driver may report a log length of 0; one zero byte keeps text.data() a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    Log::Error("Shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + text.data());
    glDeleteShader(shader);
    return 0;
}
}  // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Tested after both stages have been compiled, so errors in both are logged in one run. The
    // stage that did compile is deleted here.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is still attached is merely marked for deletion and goes when the program
    // does, so this is right whether or not linking worked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error("Shader '" + name + "' does not link: " + text);
        glDeleteProgram(program);
        return false;
    }
    // Stored last, so a failed build does not touch m_program.
    m_program = program;
    return true;
}

GLint GlProgram::location(const char* name) {
    auto it = m_locations.find(name);
    // A name the program lacks, or one the driver removed as unused, gives -1. That is remembered
    // too, and OpenGL silently ignores writes to location -1.
    if (it == m_locations.end()) it = m_locations.emplace(name, glGetUniformLocation(m_program, name)).first;
    return it->second;
}

void GlProgram::Set(const char* name, int value) {
    glUniform1i(location(name), value);
}
void GlProgram::Set(const char* name, float value) {
    glUniform1f(location(name), value);
}
void GlProgram::Set(const char* name, glm::vec2 value) {
    glUniform2fv(location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, glm::vec3 value) {
    glUniform3fv(location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, glm::vec4 value) {
    glUniform4fv(location(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::mat3& value) {
    // No transpose: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const glm::vec3* values, int count) {
    // For an empty array values[0] must not be touched, so nothing is sent.
    if (count > 0) glUniform3fv(location(name), count, glm::value_ptr(values[0]));
}

}  // namespace Engine
