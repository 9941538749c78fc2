/*
 * Builds an OpenGL program from two shader files and sets its uniforms. The constructor puts a
 * version line, the variant's macros and common.glsl in front of each file, compiles and attaches
 * both, then links; a failure to compile or link becomes an exception that carries OpenGL's log.
 * Use must come before Set, because values go to the current program while locations are looked up
 * in this one.
 */
#include "platform/gl/ShaderProgram.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

std::string ReadSource(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(fmt::format("{}: the shader cannot be read", file.string()));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Turns "HULL THINNING" into two lines, "#define HULL" and "#define THINNING"; extra spaces yield
// empty words, which are skipped.
std::string Defines(std::string_view variant) {
    std::string defines;
    while (!variant.empty()) {
        const std::string_view macro = variant.substr(0, variant.find(' '));
        if (!macro.empty()) {
            defines += fmt::format("#define {}\n", macro);
        }
        // Drops the word and the space after it. The last word has no space, so the minimum keeps
        // the cut within the view: THINNING would ask for 9 of 8 characters.
        variant.remove_prefix(std::min(macro.size() + 1, variant.size()));
    }
    return defines;
}

void Attach(GLuint program, GLenum stage, const std::filesystem::path& file, std::string_view variant) {
    // The version must be the very first line. The line directive restarts the count, so that
    // errors in the file's own text are reported at its own line numbers.
    const std::string source = fmt::format("#version 300 es\n{}{}\n#line 1\n{}", Defines(variant),
                                           ReadSource(file.parent_path() / "common.glsl"), ReadSource(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // Attaching before the check hands the shader to the program, so a throw below leaks nothing:
    // deleting the program frees it too.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.
    if (!compiled) {
        throw std::runtime_error(
            fmt::format("{}: the shader does not compile: {}", file.string(), log.data()));
    }
}

void Link(GLuint program, const std::filesystem::path& vertexFile, const std::filesystem::path& fragmentFile,
          std::string_view variant) {
    Attach(program, GL_VERTEX_SHADER, vertexFile, variant);
    Attach(program, GL_FRAGMENT_SHADER, fragmentFile, variant);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("{} does not link with {}: {}", vertexFile.string(),
                                             fragmentFile.string(), log.data()));
    }
}

}  // namespace

ShaderProgram::ShaderProgram(const std::filesystem::path& folder, std::string_view vertexFile,
                             std::string_view fragmentFile, std::string_view variant)
    : _program(glCreateProgram()) {
    try {
        Link(_program, folder / vertexFile, folder / fragmentFile, variant);
    } catch (...) {
        // A constructor that throws does not get its destructor run, so the program is deleted
        // here.
        glDeleteProgram(_program);
        throw;
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}

void ShaderProgram::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_program, uniform), value);
}

void ShaderProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_program, uniform), value);
}

void ShaderProgram::Set(const char* uniform, Vector2 value) const {
    glUniform2f(glGetUniformLocation(_program, uniform), value.x, value.y);
}

void ShaderProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3f(glGetUniformLocation(_program, uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* uniform, Vector4 value) const {
    glUniform4f(glGetUniformLocation(_program, uniform), value.x, value.y, value.z, value.w);
}

void ShaderProgram::Set(const char* uniform, Color value) const {
    Set(uniform, Vector4(value.r, value.g, value.b, value.a));
}

void ShaderProgram::Set(const char* uniform, const Matrix& value) const {
    // GL_FALSE means that the 16 floats are taken column by column, as they lie in memory.
    glUniformMatrix4fv(glGetUniformLocation(_program, uniform), 1, GL_FALSE, &value[0][0]);
}

void ShaderProgram::Set(const char* uniform, std::span<const Vector4> values) const {
    // Reads the first element for its address, so the span must not be empty.
    glUniform4fv(glGetUniformLocation(_program, uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace engine
