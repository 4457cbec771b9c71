#pragma once

#include <epoxy/gl.h>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>

namespace Engine {

// One linked OpenGL shader program. A stage that does not compile, or a program that does not link, is
// logged with the driver's message and leaves the program invalid: using it then draws nothing.
// Uniform locations are looked up once by name.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool Valid() const { return m_program != 0; }
    void Use() const { glUseProgram(m_program); }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, glm::vec2 value);
    void Set(const char* name, glm::vec3 value);
    void Set(const char* name, glm::vec4 value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);
    void Set(const char* name, const glm::vec3* values, int count);

  private:
    GLint location(const char* name);

    GLuint m_program = 0;
    std::map<std::string, GLint, std::less<>> m_locations;
};

}  // namespace Engine
