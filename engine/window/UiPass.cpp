/*
 * Paints the canvases as textured quads given in screen pixels. Draw sets the GL state and
 * projection, sorts the root canvases and walks each with visit, which turns images and texts into
 * quads through drawImage and drawText. DrawQuad either queues a quad or draws it at once, and
 * flush sends the queue to GL. The queue and its texture are shared by these steps, so whatever
 * draws outside the queue must flush first, or quads would appear in the wrong order. Init has to
 * succeed before Draw does anything.
 */
#include "engine/window/UiPass.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/window/GlTextureCache.h"
#include "engine/window/TextRasterizer.h"

namespace Engine {

namespace {

// Positions arrive in pixels already, so the projection is the only transform.
const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The plain program: most quads show all of their texture, so they need no fill test and no discard,
// and they carry their colour in their vertices so that a run of them on one texture is one draw.
const char* PlainVertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Quads count v from the bottom, but sampling uses 1 - v, so the top left corner with uv (0, 1)
// reads the texture at (0, 0). The first row of an image therefore lands at the top.
const char* PlainFragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    fragColor = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
}
)";

// The plain program for quads on the plain white image (rectangles without a sprite): their colour is
// what sampling white would give, without the sampling.
const char* ColourFragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Fills: 0 horizontal, 1 vertical, 2 radial 90, 3 radial 180, 4 radial 360, as Image::FillMethod. Radial
// fills sweep about a corner (90: bottom left, top left, top right, bottom right), the middle of an edge
// (180: bottom, left, top, right) or the centre (360: starting at the bottom, right, top or left).
const char* FragmentSource = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uFillMethod;
uniform int uFillOrigin;
uniform float uFillAmount;
uniform int uFillClockwise;
const float PI = 3.14159265358979;

bool swept(vec2 pivot, float middle, float span) {
    vec2 d = vUv - pivot;
    if (length(d) < 1e-6) return uFillAmount > 0.0;
    float a = atan(d.y, d.x);
    float start = uFillClockwise == 1 ? middle + span * 0.5 : middle - span * 0.5;
    float delta = uFillClockwise == 1 ? start - a : a - start;
    delta = mod(delta, 2.0 * PI);
    return delta <= uFillAmount * span + 1e-5;
}

bool filled() {
    if (uFillMethod < 0) return true;
    if (uFillMethod == 0) return uFillOrigin == 0 ? vUv.x <= uFillAmount : vUv.x >= 1.0 - uFillAmount;
    if (uFillMethod == 1) return uFillOrigin == 0 ? vUv.y <= uFillAmount : vUv.y >= 1.0 - uFillAmount;
    if (uFillMethod == 2) {
        vec2 pivots[4] = vec2[4](vec2(0, 0), vec2(0, 1), vec2(1, 1), vec2(1, 0));
        float middles[4] = float[4](0.25 * PI, -0.25 * PI, -0.75 * PI, 0.75 * PI);
        return swept(pivots[uFillOrigin & 3], middles[uFillOrigin & 3], 0.5 * PI);
    }
    if (uFillMethod == 3) {
        vec2 pivots[4] = vec2[4](vec2(0.5, 0), vec2(0, 0.5), vec2(0.5, 1), vec2(1, 0.5));
        float middles[4] = float[4](0.5 * PI, 0.0, -0.5 * PI, PI);
        return swept(pivots[uFillOrigin & 3], middles[uFillOrigin & 3], PI);
    }
    float starts[4] = float[4](-0.5 * PI, 0.0, 0.5 * PI, PI);
    float start = starts[uFillOrigin & 3];
    return swept(vec2(0.5), uFillClockwise == 1 ? start - PI : start + PI, 2.0 * PI);
}

void main() {
    if (!filled()) discard;
    fragColor = uColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
}
)";

// The corners of a rectangle of `size` whose top-left corner is `topLeft`, along the unit axes of a
// rectangle on the screen (right and up).
std::array<glm::vec2, 4> cornersOf(glm::vec2 topLeft, glm::vec2 right, glm::vec2 up, glm::vec2 size) {
    // `up` points up the screen, so the bottom lies at minus the height. The order returned is the
    // one Quad::corners and the uv table in DrawQuad rely on.
    const glm::vec2 bottomLeft = topLeft - up * size.y;
    return {bottomLeft, topLeft, topLeft + right * size.x, bottomLeft + right * size.x};
}

// Drops the depth: the interface is laid out by x and y alone.
glm::vec2 xy(const glm::vec3& v) {
    return {v.x, v.y};
}

}  // namespace

// Names stay 0 until Init creates them, so a pass that was never set up makes no GL call here.
// Otherwise the context must still be current, which is why the window's State releases this pass
// before its context.
UiPass::~UiPass() {
    for (GLuint buffer : {m_vbo, m_batchVbo})
        if (buffer) glDeleteBuffers(1, &buffer);
    for (GLuint array : {m_vao, m_batchVao})
        if (array) glDeleteVertexArrays(1, &array);
}

bool UiPass::Init() {
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // Room for exactly one quad: 4 vertices of 4 floats, position then uv. DrawQuad overwrites the
    // contents but never the size.
    glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));

    // The batch has its own vertex array because its vertices also carry a colour. Its buffer gets
    // no storage here, since flush sizes it for each run.
    glGenVertexArrays(1, &m_batchVao);
    glBindVertexArray(m_batchVao);
    glGenBuffers(1, &m_batchVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_batchVbo);
    // The attribute offsets below (0, 2 and 4 floats) follow the field order of BatchVertex, so a
    // change to that struct must be repeated here.
    constexpr GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // Stops at the first program that fails to build. Draw checks all three and then paints
    // nothing.
    return m_program.Build("ui", VertexSource, FragmentSource) &&
           m_plain.Build("ui plain", PlainVertexSource, PlainFragmentSource) &&
           m_colour.Build("ui colour", PlainVertexSource, ColourFragmentSource);
}

// Relies on the state Draw has set: projection, blending and texture unit 0. A queued quad reaches
// the screen only at the next flush, so its texture must live until then.
void UiPass::DrawQuad(const Quad& quad) {
    // Entry i belongs to corner i: bottom left, top left, top right, bottom right.
    static constexpr glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (quad.fillMethod < 0) {
        // Joins the run of quads on the same texture, drawn as one when the run ends.
        if (!m_batch.empty() && quad.texture != m_batchTexture) flush();
        m_batchTexture = quad.texture;
        // Two triangles, 0-1-2 and 0-2-3, share the diagonal from bottom left to top right. Six
        // separate vertices are needed because fans cannot be joined in one draw.
        for (int i : {0, 1, 2, 0, 2, 3})
            m_batch.push_back(BatchVertex{quad.corners[static_cast<std::size_t>(i)], uvs[i], quad.color});
        return;
    }
    // The quads waiting come earlier in the order and must lie beneath this one.
    flush();
    m_program.Use();
    glBindVertexArray(m_vao);
    float vertices[16];
    for (int i = 0; i < 4; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * 4;
        vertices[at] = quad.corners[static_cast<std::size_t>(i)].x;
        vertices[at + 1] = quad.corners[static_cast<std::size_t>(i)].y;
        vertices[at + 2] = uvs[i].x;
        vertices[at + 3] = uvs[i].y;
    }
    m_program.Set("uColor", quad.color);
    m_program.Set("uFillMethod", quad.fillMethod);
    m_program.Set("uFillOrigin", quad.fillOrigin);
    m_program.Set("uFillAmount", quad.fillAmount);
    m_program.Set("uFillClockwise", quad.fillClockwise ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, quad.texture);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof vertices, vertices);
    // The corners run round the rectangle, so a fan from the first covers it with the same two
    // triangles as a batched quad.
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

// Does nothing on an empty queue, so callers need not check. The texture alone picks the program:
// the white image takes the one that skips sampling, any other the plain one.
void UiPass::flush() {
    if (m_batch.empty()) return;
    (m_batchTexture == m_white ? m_colour : m_plain).Use();
    glBindVertexArray(m_batchVao);
    glBindTexture(GL_TEXTURE_2D, m_batchTexture);
    glBindBuffer(GL_ARRAY_BUFFER, m_batchVbo);
    // Allocates the storage anew each time, so a run may have any length and the driver need not
    // wait for an earlier draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batch.size() * sizeof(BatchVertex)),
                 m_batch.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_batch.size()));
    // Without this the next flush would draw the same quads again.
    m_batch.clear();
}

// Builds one quad from the rectangle's world corners, which come in the order Quad expects. A
// transparent or wholly unfilled image leaves before its texture is looked up.
void UiPass::drawImage(const Image& image, GlTextureCache& textures) {
    const float alpha = image.EffectiveAlpha();
    if (alpha <= 0.0f || image.FillAmount() <= 0.0f) return;
    const auto world = image.rectTransform().WorldCorners();
    Quad quad;
    quad.corners = {xy(world[0]), xy(world[1]), xy(world[2]), xy(world[3])};
    const GlImage& picture = textures.FromArt(image.sprite ? image.sprite->file : std::string());
    quad.texture = picture.id;
    // The effective alpha replaces the colour's own alpha here; it is not multiplied with it.
    quad.color = glm::vec4(glm::vec3(image.color), alpha);
    // A full image keeps fill method -1 and so can join a batch. As an example of a partial one,
    // method 2 with origin 0, clockwise and amount 0.5 turns about the bottom left corner: the
    // sweep starts at 90 degrees and covers 45, leaving the upper half of the quarter turn
    // visible.
    if (image.FillAmount() < 1.0f) {
        quad.fillMethod = static_cast<int>(image.fillMethod);
        quad.fillOrigin = image.fillOrigin;
        quad.fillAmount = image.FillAmount();
        quad.fillClockwise = image.fillClockwise;
    }
    if (image.preserveAspect && image.sprite && !image.sprite->IsEmpty() && picture.height > 0) {
        // Shrink the rectangle about its centre to the sprite's proportions.
        const glm::vec2 right = quad.corners[3] - quad.corners[0];
        const glm::vec2 up = quad.corners[1] - quad.corners[0];
        const float width = glm::length(right);
        const float height = glm::length(up);
        const float spriteAspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
        if (width > 0.0f && height > 0.0f) {
            // Only the side that is too long shrinks. A 200 by 100 rectangle with a square sprite
            // has 2 > 1, so the scale is (1 * 100 / 200, 1) and the result 100 by 100. A 100 by
            // 200 one gets (1, 0.5) and ends at the same size.
            const glm::vec2 scale = width / height > spriteAspect
                                        ? glm::vec2(spriteAspect * height / width, 1.0f)
                                        : glm::vec2(1.0f, width / spriteAspect / height);
            // The middle of the diagonal is the centre even when the rectangle is rotated, and the
            // half edges keep its direction.
            const glm::vec2 centre = (quad.corners[0] + quad.corners[2]) * 0.5f;
            const glm::vec2 r = right * scale.x * 0.5f;
            const glm::vec2 u = up * scale.y * 0.5f;
            quad.corners = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
        }
    }
    // The fill is tested on uv, which spans the shrunken quad, so a half fill is half of the
    // visible picture.
    DrawQuad(quad);
}

// Rasterises the label at its size in pixels, then places the resulting block inside the rectangle
// along the rectangle's own axes, so rotated labels work too.
void UiPass::drawText(const Text& label, TextRasterizer& rasterizer) {
    const float alpha = label.EffectiveAlpha();
    if (alpha <= 0.0f || label.text.empty()) return;
    const Canvas* canvas = label.canvas();
    const float factor = canvas ? canvas->ScaleFactor() : 1.0f;
    const RectTransform& rect = label.rectTransform();
    const Rect local = rect.GetRect();
    const auto world = rect.WorldCorners();
    const glm::vec2 rightEdge = xy(world[3]) - xy(world[0]);
    const glm::vec2 upEdge = xy(world[1]) - xy(world[0]);
    const float width = glm::length(rightEdge);
    const float height = glm::length(upEdge);
    // All four values are divisors below.
    if (width <= 0.0f || height <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
    const glm::vec2 right = rightEdge / width;
    const glm::vec2 up = upEdge / height;
    // Pixels drawn per rasterised pixel: 1 unless the object itself is scaled.
    const glm::vec2 stretch(width / (local.width * factor), height / (local.height * factor));

    const glm::vec2 fraction = AlignmentFraction(label.alignment);
    // The same fraction aligns the lines within the block and, further down, the block within the
    // rectangle, so both lean to the same side.
    const auto align = fraction.x < 0.25f   ? TextRasterizer::Align::Left
                       : fraction.x > 0.75f ? TextRasterizer::Align::Right
                                            : TextRasterizer::Align::Center;
    // An outline thinner than a pixel still shows: a width of 0.3 at factor 1 rounds to 0 and is
    // raised to 1.
    const int outline = label.outlineWidth > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(label.outlineWidth * factor)))
                            : 0;
    // Sizes go in as pixels: a font size of 12 at factor 1.5 asks for 18. The wrap width comes
    // from the local width, not the world one, so scaling the object stretches the text without
    // moving its line breaks.
    const auto* block = rasterizer.Get(label.text, static_cast<int>(std::lround(label.fontSize * factor)),
                                       outline, static_cast<int>(local.width * factor), align);
    if (!block) return;

    // Alignment goes by the larger image, so that the outline counts as part of the text.
    const GlImage& outer = block->outline.id ? block->outline : block->fill;
    const glm::vec2 outerSize = glm::vec2(outer.width, outer.height) * stretch;
    const glm::vec2 slack(width - outerSize.x, height - outerSize.y);
    // Slack is the room left over. A block 120 wide in a rectangle of 200 leaves 80, and a
    // fraction of 0.5 moves it 40 to the right. Text larger than its rectangle has negative slack
    // and, when centred, sticks out equally on both sides.
    const glm::vec2 topLeft = xy(world[1]) + right * (slack.x * fraction.x) - up * (slack.y * fraction.y);
    if (block->outline.id) {
        Quad quad;
        quad.corners = cornersOf(topLeft, right, up, outerSize);
        quad.texture = block->outline.id;
        // The outline keeps its own alpha and fades with the label: 0.5 at a label alpha of 0.5
        // gives 0.25.
        quad.color = glm::vec4(glm::vec3(label.outlineColor), label.outlineColor.a * alpha);
        DrawQuad(quad);
    }
    // The inset is scaled like the images: 2 outline pixels at a stretch of 1.5 move the fill by
    // 3.
    const glm::vec2 inset = glm::vec2(static_cast<float>(block->outlinePixels)) * stretch;
    Quad quad;
    quad.corners = cornersOf(topLeft + right * inset.x - up * inset.y, right, up,
                             glm::vec2(block->fill.width, block->fill.height) * stretch);
    quad.texture = block->fill.id;
    quad.color = glm::vec4(glm::vec3(label.color), alpha);
    DrawQuad(quad);
}

// Draws an object's own graphics before its children, which puts the children on top. An inactive
// object ends its whole branch.
void UiPass::visit(const GameObject& object, GlTextureCache& textures, TextRasterizer& text) {
    if (!object.ActiveSelf()) return;
    // A disabled canvas hides everything below it, while a disabled image or text hides only
    // itself.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            drawImage(*image, textures);
        } else if (const auto* label = dynamic_cast<const Text*>(component.get())) {
            drawText(*label, text);
        }
    }
    // A canvas nested in another is met here and drawn in its place in the tree; sorting orders
    // are compared only between the roots.
    for (const auto& child : object.Children()) visit(*child, textures, text);
}

void UiPass::Draw(const Scene& scene, glm::ivec2 size, GlTextureCache& textures, TextRasterizer& text) {
    if (!m_program.Valid() || !m_plain.Valid() || !m_colour.Valid()) return;
    // Fetched each frame, before any quad is queued, because flush compares texture names with it.
    m_white = textures.White().id;
    // Must come before the walk, which reads scale factors and rectangles.
    Canvas::RefreshAll(scene);
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    // The sort has to be stable, or canvases with equal sorting orders could change places.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    glViewport(0, 0, size.x, size.y);
    // Quads cover each other by drawing order alone; the depth left by the 3D picture must not
    // hide them.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque picture stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel, with the origin at the bottom left.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
    // Uniforms belong to a program and are set on the one in use, so each gets its own copy. The
    // colour program has no texture to set.
    for (GlProgram* program : {&m_program, &m_plain, &m_colour}) {
        program->Use();
        program->Set("uProjection", projection);
        if (program != &m_colour) program->Set("uTexture", 0);
    }
    glActiveTexture(GL_TEXTURE0);
    for (const Canvas* canvas : roots) visit(canvas->gameObject(), textures, text);
    // No later quad ends the last run, so it has to be sent here.
    flush();
    glBindVertexArray(0);
    // Comes after the flush because queued quads hold only texture names, and dropping a block
    // releases its images.
    text.EndFrame();
}

}  // namespace Engine
