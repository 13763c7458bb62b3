/*
 * Draws a span of the UI draw list in window pixels with as few GL calls as the list's order
 * allows. Create builds two shader variants, one carrying vertex colour and one without it, and
 * gives up if either fails. Each Draw first has Gather copy the wanted vertices into vertices_ and
 * describe them in batches_, then uploads the copy once and issues one call per batch. Both
 * vectors are scratch space refilled on every Draw, kept as members so that their memory can be
 * reused.
 */
#include <epoxy/gl.h>

#include "engine/render/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace engine {
namespace {

// Most of the interface is drawn untinted (white vertices), and a software
// rasteriser pays per pixel for every value carried across a triangle: such
// runs go through a variant that neither carries nor multiplies the colour.
constexpr const char* kUiVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
#ifdef TINTED
out vec4 vColor;
#endif
void main() {
    vUv = aUv;
#ifdef TINTED
    vColor = aColor;
#endif
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragmentShader = R"(
in vec2 vUv;
#ifdef TINTED
in vec4 vColor;
#endif
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TINTED
    fragColor = vColor * texture(uTexture, vUv);
#else
    fragColor = texture(uTexture, vUv);
#endif
}
)";

constexpr const char* kTintedDefine = "#define TINTED\n";

// Compiles one variant; the define goes in front of both sources so that the shaders agree on
// whether vColor exists. The sampler is pointed at texture unit 0 once, since a program keeps its
// uniform values, and Draw activates that unit before binding. Use comes first because GL writes
// uniforms to the program in use.
std::optional<GlProgram> BuildProgram(bool tinted) {
    const std::string prefix = tinted ? kTintedDefine : "";
    std::optional<GlProgram> program =
        GlProgram::Build(tinted ? "ui tinted" : "ui", prefix + kUiVertexShader, prefix + kUiFragmentShader);
    if (program) {
        program->Use();
        program->Set(program->Uniform("uTexture"), 0);
    }
    return program;
}

// Alpha counts too: white at alpha 0.5 is not white here, or the untinted shader would draw it
// without its fade. The exact comparison is harmless, as a colour slightly off white takes the
// tinted path, which handles every colour.
bool IsWhite(const Color& color) { return color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f; }

// The offset is in bytes from the start of a vertex. GL reads it relative to the buffer bound to
// GL_ARRAY_BUFFER and records both in the bound vertex array, so both must be bound before this is
// called.
void UiAttribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

std::optional<GlUiPass> GlUiPass::Create() {
    std::optional<GlProgram> tinted = BuildProgram(true);
    // Skipped when the first build failed, so an empty `plain` stands for either failure.
    std::optional<GlProgram> plain = tinted ? BuildProgram(false) : std::nullopt;
    if (!plain) {
        return std::nullopt;
    }
    return GlUiPass(std::move(*tinted), std::move(*plain));
}

GlUiPass::GlUiPass(GlProgram tinted, GlProgram plain) : tinted_(std::move(tinted)), plain_(std::move(plain)) {
    tintedScreenSize_ = tinted_.Uniform("uScreenSize");
    plainScreenSize_ = plain_.Uniform("uScreenSize");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The vertex array is bound first so that it records the attribute layout and the buffer
    // behind it. The buffer has no storage yet; each Draw allocates it.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    static_assert(sizeof(Color) == 4 * sizeof(float), "UI colours are uploaded as four floats");
    UiAttribute(0, 2, offsetof(UiVertex, x));
    UiAttribute(1, 2, offsetof(UiVertex, u));
    UiAttribute(2, 4, offsetof(UiVertex, color));
}

// Zeroing the other's GL names leaves its destructor nothing to delete, so each object is freed
// once. Uniform locations are plain numbers belonging to the program and can simply be copied.
GlUiPass::GlUiPass(GlUiPass&& other) noexcept
    : tinted_(std::move(other.tinted_)),
      plain_(std::move(other.plain_)),
      vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertexBuffer_(std::exchange(other.vertexBuffer_, 0)),
      tintedScreenSize_(other.tintedScreenSize_),
      plainScreenSize_(other.plainScreenSize_),
      atlas_(std::move(other.atlas_)),
      vertices_(std::move(other.vertices_)),
      batches_(std::move(other.batches_)) {}

GlUiPass::~GlUiPass() {
    if (vertexArray_ != 0) {
        glDeleteVertexArrays(1, &vertexArray_);
        glDeleteBuffers(1, &vertexBuffer_);
    }
}

// Rebuilds vertices_ and batches_ from the part of each command that lies in the requested span,
// keeping the list's order because later commands paint over earlier ones.
void GlUiPass::Gather(const UiDrawList& list, int firstVertex, int endVertex, GlTextureCache& textures) {
    vertices_.clear();
    batches_.clear();
    const int vertexTotal = std::clamp(endVertex, 0, static_cast<int>(list.vertices.size()));
    for (const UiDrawCommand& command : list.commands) {
        // Cuts the command to the span. With a span of 12 to 15, a command of 12 vertices starting
        // at 6 gives first 12 and count min(6, 3) = 3. A command wholly outside comes out with a
        // count of 0.
        const int first = std::clamp(std::max(command.firstVertex, firstVertex), 0, vertexTotal);
        const int count = std::clamp(command.firstVertex + command.vertexCount - first, 0, vertexTotal - first);
        if (count == 0) {
            continue;
        }
        std::optional<Scissor> scissor;
        if (command.clipped) {
            // Rounds outwards so that partly covered pixels stay visible: a clip from 10.4 to 20.2
            // becomes x 10 and width 21 - 10 = 11. Sizes stop at 0 because glScissor rejects
            // negative ones; an inverted clip hides everything.
            const int x = static_cast<int>(std::floor(command.clip.x));
            const int y = static_cast<int>(std::floor(command.clip.y));
            scissor = Scissor{x, y, std::max(0, static_cast<int>(std::ceil(command.clip.XMax())) - x),
                              std::max(0, static_cast<int>(std::ceil(command.clip.YMax())) - y)};
        }
        const std::optional<GlUiAtlas::Area> area = atlas_.Find(command.texture);
        const unsigned int texture = area ? atlas_.Texture() : textures.Get(command.texture);
        // Batches index into vertices_, not into the list, so the start is taken before the copy
        // is appended.
        const auto start = static_cast<int>(vertices_.size());
        const auto begin = list.vertices.begin() + first;
        vertices_.insert(vertices_.end(), begin, begin + count);
        // Decided per command: a single coloured vertex sends the whole run through the tinted
        // program.
        const bool tinted =
            !std::all_of(begin, begin + count, [](const UiVertex& vertex) { return IsWhite(vertex.color); });
        if (area) {
            // A texture of its own repeats its edge outside 0..1; in the atlas only the border does.
            for (auto vertex = vertices_.begin() + start; vertex != vertices_.end(); ++vertex) {
                // Maps the bitmap's own 0..1 range into its atlas area: with u0 0.25 and uSize
                // 0.5, a u of 1.2 is clamped to 1 and lands at 0.75. Only the copy is changed, so
                // the list can be gathered again.
                vertex->u = area->u0 + std::clamp(vertex->u, 0.0f, 1.0f) * area->uSize;
                vertex->v = area->v0 + std::clamp(vertex->v, 0.0f, 1.0f) * area->vSize;
            }
        }
        // Runs are appended back to back, so the last batch ends where this one starts and a
        // longer count covers both: two matching runs of 6 become one of 12. Comparing with the
        // last batch alone keeps the painting order.
        if (!batches_.empty() && batches_.back().texture == texture && batches_.back().scissor == scissor &&
            batches_.back().tinted == tinted) {
            batches_.back().count += count;
        } else {
            batches_.push_back({start, count, texture, scissor, tinted});
        }
    }
}

// Needs the GL context current. A span without vertices returns before the state below is touched;
// otherwise blending and scissoring are off on return, and depth testing and culling stay off as
// well.
void GlUiPass::Draw(const UiDrawList& list, int firstVertex, int endVertex, int screenWidth, int screenHeight,
                    GlTextureCache& textures) {
    Gather(list, firstVertex, endVertex, textures);
    if (batches_.empty()) {
        return;
    }
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over the scene; alpha accumulates so a screenshot of a
    // translucent panel over the sky still reads as opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Either program may be needed by the batches, so both learn the screen size, each while it is
    // in use.
    tinted_.Use();
    tinted_.Set(tintedScreenSize_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    plain_.Use();
    plain_.Set(plainScreenSize_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Matches the program left in use just above. If the two Use calls swapped places, this would
    // have to change too, or the first untinted batch would be drawn with the tinted program.
    const GlProgram* current = &plain_;
    for (const Batch& batch : batches_) {
        const GlProgram* wanted = batch.tinted ? &tinted_ : &plain_;
        if (wanted != current) {
            wanted->Use();
            current = wanted;
        }
        if (batch.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.scissor->x, batch.scissor->y, batch.scissor->width, batch.scissor->height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace engine
