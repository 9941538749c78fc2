#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// A vertex and a fragment shader from one folder, each with that folder's common.glsl in front.
class ShaderProgram {
public:
    /// Throws, naming the file, when one is missing or does not compile. A `variant` is one or more macros,
    /// apart by spaces, that both shaders can test for.
    ShaderProgram(const std::filesystem::path& folder, std::string_view vertexFile,
                  std::string_view fragmentFile, std::string_view variant = "PLAIN");
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;

    /// These set a uniform of the program in use. One that the shaders do not read is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Matrix& value) const;
    void Set(const char* uniform, std::span<const Vector4> values) const;

private:
    unsigned _program = 0;
};

}  // namespace engine
