#pragma once

#include <epoxy/gl.h>

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/window/GlProgram.h"

namespace Engine {

class GameObject;
class GlTextureCache;
class Image;
class Scene;
class Text;
class TextRasterizer;

// Draws the scene's canvases over the 3D picture, in the order the UI's raycasts assume: root canvases
// by ascending sorting order (ties in scene order), and within one, depth first in scene order, so
// children cover their parent and later siblings earlier ones. Images draw their sprite (or a plain
// rectangle) tinted by their colour, only the filled part when their fill amount is below 1; texts draw
// their outline, then their fill. Colours take the alpha of the canvas groups above. A graphic whose
// alpha comes to 0 draws nothing. Canvas units become pixels through the canvas's scale factor; text is
// drawn at that pixel size, so it stays sharp however the canvas is scaled. Consecutive quads that show
// all of one texture are drawn together, in one draw with a plain program (one that only passes the
// colour on for the plain white image of rectangles without a sprite); a partly filled image is drawn
// alone with the program that tests the fill. The order of drawing is the same either way.
class UiPass {
  public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Init();
    void Draw(const Scene& scene, glm::ivec2 size, GlTextureCache& textures, TextRasterizer& text);

    // A quad with corners in screen pixels (bottom left, top left, top right, bottom right) showing a
    // texture tinted by a colour. Fill methods follow Image::FillMethod; -1 shows all of it. It may be
    // drawn later, with the quads after it on the same texture, but always before any other is.
    struct Quad {
        std::array<glm::vec2, 4> corners;
        GLuint texture = 0;
        glm::vec4 color{1.0f};
        int fillMethod = -1;
        int fillOrigin = 0;
        float fillAmount = 1.0f;
        bool fillClockwise = true;
    };
    void DrawQuad(const Quad& quad);

  private:
    void visit(const GameObject& object, GlTextureCache& textures, TextRasterizer& text);
    void drawImage(const Image& image, GlTextureCache& textures);
    void drawText(const Text& label, TextRasterizer& text);
    // Draws the quads waiting on one texture.
    void flush();

    struct BatchVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    GlProgram m_program;
    GlProgram m_plain;
    GlProgram m_colour;
    GLuint m_white = 0;
    GLuint m_vao = 0;
    GLuint m_vbo = 0;
    GLuint m_batchVao = 0;
    GLuint m_batchVbo = 0;
    std::vector<BatchVertex> m_batch;
    GLuint m_batchTexture = 0;
};

}  // namespace Engine
