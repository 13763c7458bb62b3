#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Matrix4.h"

namespace engine {

// A linked vertex + fragment shader pair. Sources are written without a
// #version line: the program adds the desktop (330 core) or the mobile
// (300 es) one for the current context, so each shader is written once.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // The program, or nothing after logging the compiler's complaint under `name`.
    static std::optional<GlProgram> Build(std::string_view name, std::string_view vertexBody,
                                          std::string_view fragmentBody);

    void Use() const;
    int Uniform(const char* name) const;
    void Set(int location, const Matrix4& value) const;
    void Set(int location, const Color& value) const;
    void Set(int location, float x, float y) const;
    void Set(int location, float x, float y, float z) const;
    void Set(int location, int value) const;

private:
    unsigned int id_ = 0;
};

}  // namespace engine
