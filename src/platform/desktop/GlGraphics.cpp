#include "platform/desktop/GlGraphics.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/desktop/Window.h"

namespace tiffin {
namespace {

enum Attribute : GLuint { kPosition, kUv, kTint };

/// Blocks of memory of this size or more go straight back to the system when they are freed.
[[maybe_unused]] constexpr int kLargeBlock = 1 << 20;

constexpr std::size_t kSpareSurfaces = 2;

constexpr const char* kVertexShader = R"(
    uniform vec2 pixelToClip;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    varying vec2 texel;
    varying vec4 colour;
    void main() {
        gl_Position = vec4(position * pixelToClip - 1.0, 0.0, 1.0);
        texel = uv;
        colour = vec4(tint.rgb * tint.a, tint.a);
    })";

// The bias keeps a picture on its full-size pixels down to a little under half size, where they are
// sharper than a mipmap and still do not shimmer.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;
    varying vec4 colour;
    void main() {
        gl_FragColor = texture2D(picture, texel, -0.7) * colour;
    })";

// What is laid on in a plain colour is not sampled at all, which a software driver does much faster.
constexpr const char* kColourShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    varying vec4 colour;
    void main() {
        gl_FragColor = colour;
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot build the game's shaders");
    return program;
}

constexpr GLenum kRgba8 = 0x8058;

bool isVersion3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::string_view(version).starts_with("OpenGL ES 3");
}

/// Leaves the new texture bound.
GLuint newTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Files begin with the top row, OpenGL with the bottom one.
void flipRows(Image& image) {
    const auto row = [&](int y) { return image.pixels.begin() + y * image.size.width; };
    for (int y = 0; y < image.size.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.size.height - 1 - y));
    }
}

/// Done before any filtering, so that the colour of transparent pixels cannot bleed in as a fringe.
void premultiply(Image& image) {
    for (Colour& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
}

/// The next level of detail: each pixel the mean of four. An odd last row or column is counted twice.
Image halved(const Image& image) {
    const int width = image.size.width;  // not a structured binding: older compilers cannot capture one
    const int height = image.size.height;
    const PixelSize size{std::max(1, width / 2), std::max(1, height / 2)};
    Image half{size, std::vector<Colour>(static_cast<std::size_t>(size.width) * size.height)};
    const auto at = [&](int x, int y) {
        return image
            .pixels[static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)];
    };
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Colour corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                      at(2 * x + 1, 2 * y + 1)};
            const auto mean = [&](std::uint8_t Colour::*channel) {
                int sum = 2;
                for (const Colour& corner : corners) sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.pixels[static_cast<std::size_t>(y) * size.width + x] = {mean(&Colour::r), mean(&Colour::g),
                                                                         mean(&Colour::b), mean(&Colour::a)};
        }
    }
    return half;
}

GLenum toGl(Blend::Factor factor) {
    switch (factor) {
        case Blend::Factor::zero: return GL_ZERO;
        case Blend::Factor::one: return GL_ONE;
        case Blend::Factor::sourceAlpha: return GL_SRC_ALPHA;
        case Blend::Factor::oneMinusSourceAlpha: break;
    }
    return GL_ONE_MINUS_SRC_ALPHA;
}

void use(Blend blend) {
    if (blend == kBlendOpaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha is never multiplied by itself: that would leave an opaque target see-through.
    const GLenum source = toGl(blend.source);
    const GLenum destination = toGl(blend.destination);
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
}

void use(ColourMask mask) {
    const GLboolean colours = mask == ColourMask::all;
    glColorMask(colours, colours, colours, GL_TRUE);
}

/// The box of the target, mapped to the framebuffer by the viewport. A pixel of the framebuffer belongs to
/// the box that its centre lies in, so that boxes side by side share no pixel and leave none out.
void use(const std::optional<PixelBox>& clip, const Rect& viewport, PixelSize target) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    const float across = viewport.width / target.width;
    const float up = viewport.height / target.height;
    const auto left = static_cast<GLint>(std::lround(viewport.x + clip->x * across));
    const auto bottom = static_cast<GLint>(std::lround(viewport.y + clip->y * up));
    const auto right = static_cast<GLint>(std::lround(viewport.x + (clip->x + clip->width) * across));
    const auto top = static_cast<GLint>(std::lround(viewport.y + (clip->y + clip->height) * up));
    glScissor(left, bottom, right - left, top - bottom);
}

/// Only tests turn it off.
bool nearestWhereExact = true;

/// Whether the triangles lay a texture of this size onto the framebuffer one texel to a pixel, every texel a
/// whole number of pixels from the pixel it lands on. Then each pixel's centre falls on a texel's centre,
/// where filtering takes that texel alone: the nearest texel is the same, and a software driver finds it
/// about a fifth faster. Surfaces laid back on the screen, as in a transition, are drawn so.
bool texelForPixel(std::span<const Vertex> vertices, PixelSize texels, const Rect& viewport,
                   PixelSize target) {
    // Far under what would give a neighbouring texel any weight.
    constexpr float kSlack = 1.f / 1024;
    const float across = viewport.width / target.width;
    const float up = viewport.height / target.height;
    std::optional<Vec2> whole;
    for (const Vertex& vertex : vertices) {
        const Vec2 shift{viewport.x + vertex.position.x * across - vertex.uv.x * texels.width,
                         viewport.y + vertex.position.y * up - vertex.uv.y * texels.height};
        const Vec2 rounded{std::round(shift.x), std::round(shift.y)};
        if (std::abs(shift.x - rounded.x) > kSlack || std::abs(shift.y - rounded.y) > kSlack) return false;
        if (whole && (rounded.x != whole->x || rounded.y != whole->y)) return false;
        whole = rounded;
    }
    return true;
}

/// Only tests turn it off.
bool fullLevelAloneWhereExact = true;

/// The shader's bias keeps the full level the nearest down to 0.435 pixels a texel; this leaves room for a
/// device's rougher measure of how far a triangle shrinks its texture.
constexpr float kMostTexelsToAPixelFromTheFullLevel = 2;

/// The most texels that the triangles lay across a pixel of the framebuffer, along the way that any of them
/// shrinks the texture most.
float mostTexelsToAPixel(std::span<const Vertex> vertices, PixelSize texels, const Rect& viewport,
                         PixelSize target) {
    const float across = viewport.width / target.width;
    const float up = viewport.height / target.height;
    float most = 0;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const Vertex* corner = &vertices[first];
        const auto side = [&](int to) {
            return std::array{(corner[to].position.x - corner[0].position.x) * across,
                              (corner[to].position.y - corner[0].position.y) * up,
                              (corner[to].uv.x - corner[0].uv.x) * texels.width,
                              (corner[to].uv.y - corner[0].uv.y) * texels.height};
        };
        const auto [x1, y1, u1, v1] = side(1);
        const auto [x2, y2, u2, v2] = side(2);
        const float area = x1 * y2 - x2 * y1;
        if (area == 0) continue;  // it covers no pixel
        const float alongX = std::hypot(u1 * y2 - u2 * y1, v1 * y2 - v2 * y1) / std::abs(area);
        const float alongY = std::hypot(u2 * x1 - u1 * x2, v2 * x1 - v1 * x2) / std::abs(area);
        most = std::max({most, alongX, alongY});
    }
    return most;
}

}  // namespace

GlGraphics::GlGraphics(const Window& window)
    : window_(window),
      pictures_(buildProgram(kFragmentShader)),
      colours_(buildProgram(kColourShader)),
      allocateLevels_(
          isVersion3() ? reinterpret_cast<decltype(allocateLevels_)>(SDL_GL_GetProcAddress("glTexStorage2D"))
                       : nullptr),
      canMipmap_(allocateLevels_ || SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {
    glDisable(GL_DITHER);
    for (Attribute attribute : {kPosition, kUv, kTint}) glEnableVertexAttribArray(attribute);
    setTarget(TextureId::none);
#ifdef __GLIBC__
    // A software driver keeps its textures in the process's own memory. Left to itself, the allocator soon
    // keeps blocks of that size back after they are freed, and a few screens later the game holds twice what
    // it uses.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

DevicePicture GlGraphics::prepare(Image image, bool shrinks) const {
    flipRows(image);
    premultiply(image);
    DevicePicture picture{{std::move(image)}};
    while (shrinks && canMipmap_ &&
           (picture.levels.back().size.width > 1 || picture.levels.back().size.height > 1))
        picture.levels.push_back(halved(picture.levels.back()));
    return picture;
}

// A software driver would make mipmaps by drawing them, after it has drawn everything that is queued.
// Given the levels one by one without room set aside for all, it copies them all again when the texture is
// first drawn.
TextureId GlGraphics::reserve(const DevicePicture& picture) {
    const GLuint texture = newTexture();
    const auto levels = static_cast<GLsizei>(picture.levels.size());
    const PixelSize full = picture.levels.front().size;
    if (allocateLevels_) {
        allocateLevels_(GL_TEXTURE_2D, levels, kRgba8, full.width, full.height);
    } else {
        for (GLint level = 0; level < levels; ++level) {
            const auto [width, height] = picture.levels[level].size;
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        }
    }
    if (levels > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    sampled_[TextureId{texture}] = {full, levels > 1, levels > 1 ? Filter::fromLevels : Filter::linear};
    return TextureId{texture};
}

void GlGraphics::fill(TextureId texture, int level, const Image& image, int firstRow, int rows) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, image.size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.pixels[static_cast<std::size_t>(firstRow) * image.size.width]);
}

TextureId GlGraphics::createSurface(PixelSize size) {
    const auto sized = [&](TextureId spare) { return surfaces_.at(spare).size == size; };
    if (const auto spare = std::ranges::find_if(spareSurfaces_, sized); spare != spareSurfaces_.end()) {
        const TextureId texture = *spare;
        spareSurfaces_.erase(spare);
        return texture;
    }
    const TextureId texture{newTexture()};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture),
                           0);
    surfaces_[texture] = {framebuffer, size};
    sampled_[texture] = {size, false, Filter::linear};
    setTarget(target_);
    return texture;
}

void GlGraphics::destroyTexture(TextureId texture) {
    if (texture == target_) setTarget(TextureId::none);
    if (surfaces_.contains(texture)) {
        spareSurfaces_.insert(spareSurfaces_.begin(), texture);
        if (spareSurfaces_.size() <= kSpareSurfaces) return;
        texture = spareSurfaces_.back();
        spareSurfaces_.pop_back();
    }
    if (const auto surface = surfaces_.extract(texture))
        glDeleteFramebuffers(1, &surface.mapped().framebuffer);
    sampled_.erase(texture);
    const auto name = static_cast<GLuint>(texture);
    glDeleteTextures(1, &name);
}

void GlGraphics::setTarget(TextureId surface) {
    target_ = surface;
    const bool isScreen = surface == TextureId::none;
    const auto [framebuffer, size] = isScreen ? Surface{0, window_.visibleSize()} : surfaces_.at(surface);
    targetSize_ = size;
    viewport_ = isScreen ? window_.viewport()
                         : Rect{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    if (isScreen && std::exchange(screenViewport_, viewport_) != viewport_) screenMoved();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    pictures_.clipSet = colours_.clipSet = false;
}

// On the screen, a clear of all of it also paints the bars.
void GlGraphics::clear(Colour colour, const std::optional<PixelBox>& within) {
    if (target_ == TextureId::none) screenTouched();
    use(ColourMask::all);
    use(within, viewport_, targetSize_);
    glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, colour.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlGraphics::clearBars(Colour colour) {
    if (target_ != TextureId::none) return;
    screenTouched();
    const PixelSize window = window_.sizeInPixels();
    const Rect picture = window_.viewport();
    const auto left = static_cast<GLint>(picture.x);
    const auto bottom = static_cast<GLint>(picture.y);
    const auto right = static_cast<GLint>(picture.x + picture.width);
    const auto top = static_cast<GLint>(picture.y + picture.height);
    const std::array<std::array<GLint, 4>, 4> bars{{{0, 0, window.width, bottom},
                                                    {0, top, window.width, window.height - top},
                                                    {0, bottom, left, top - bottom},
                                                    {right, bottom, window.width - right, top - bottom}}};
    use(ColourMask::all);
    glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, colour.a / 255.f);
    glEnable(GL_SCISSOR_TEST);
    for (const auto [x, y, width, height] : bars) {
        if (width <= 0 || height <= 0) continue;
        glScissor(x, y, width, height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlGraphics::drawTriangles(const DrawState& state, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    if (target_ == TextureId::none) screenTouched();
    use(state.blend);
    use(state.mask);
    use(state.clip, viewport_, targetSize_);
    switchTo(state.texture == TextureId::none ? colours_ : pictures_);
    if (state.texture != TextureId::none) {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(state.texture));
        sampleFor(state.texture, vertices);
    }
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].uv);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void GlGraphics::sampleNearestWhereExact(bool nearest) {
    nearestWhereExact = nearest;
}

void GlGraphics::sampleFullLevelAloneWhereExact(bool alone) {
    fullLevelAloneWhereExact = alone;
}

// Leaves the texture's filter as the triangles need it. The texture is bound.
void GlGraphics::sampleFor(TextureId texture, std::span<const Vertex> vertices) {
    const auto found = sampled_.find(texture);
    if (found == sampled_.end()) return;
    Sampled& sampled = found->second;
    const bool nearest = nearestWhereExact && texelForPixel(vertices, sampled.size, viewport_, targetSize_);
    drawsOfNearestTexels_ += nearest;
    // Where no triangle shrinks the texture so far that the shader would choose a smaller level, the full
    // level alone gives the same pixels, and a software driver need not work out a level for each.
    const bool fromLevels =
        sampled.hasSmallerLevels && !nearest &&
        (!fullLevelAloneWhereExact || mostTexelsToAPixel(vertices, sampled.size, viewport_, targetSize_) >
                                          kMostTexelsToAPixelFromTheFullLevel);
    drawsOfFullLevelAlone_ += sampled.hasSmallerLevels && !nearest && !fromLevels;
    const Filter filter = nearest ? Filter::nearest : fromLevels ? Filter::fromLevels : Filter::linear;
    if (std::exchange(sampled.filter, filter) == filter) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    nearest      ? GL_NEAREST
                    : fromLevels ? GL_LINEAR_MIPMAP_NEAREST
                                 : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
}

GlGraphics::Program::Program(unsigned program)
    : id(program), pixelToClip(glGetUniformLocation(program, "pixelToClip")) {}

void GlGraphics::switchTo(Program& program) {
    if (current_ != &program) glUseProgram(program.id);
    current_ = &program;
    if (std::exchange(program.clipSet, true)) return;
    glUniform2f(program.pixelToClip, 2.f / targetSize_.width, 2.f / targetSize_.height);
}

Image GlGraphics::readPixels() {
    const PixelSize size{static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
    Image image{size, std::vector<Colour>(static_cast<std::size_t>(size.width) * size.height)};
    glReadPixels(viewport_.x, viewport_.y, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    flipRows(image);
    return image;
}

}  // namespace tiffin
