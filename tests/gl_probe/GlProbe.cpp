// Loaded ahead of everything else, it stands in for the driver's entry points that the game calls, notes
// which threads call them and how many contexts are made, and passes each call on to the driver.

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <dlfcn.h>

#include <mutex>
#include <set>
#include <string_view>
#include <thread>

namespace {

// Guards both the set in callers() and contexts, since probed calls may come from several threads
// at once.
std::mutex mutex;
// A static inside a function is built at first use, so the set exists even if a probed call comes
// before this file's globals are initialised. Use the reference only with the mutex held.
std::set<std::thread::id>& callers() {
    static std::set<std::thread::id> threads;
    return threads;
}
int contexts = 0;

// The set keeps each id once, so a thousand calls from one thread count as one caller. The lock is
// released on return, before the caller goes on to the driver.
void noteCaller() {
    const std::lock_guard lock(mutex);
    callers().insert(std::this_thread::get_id());
}

// RTLD_NEXT searches the libraries that come after this one. An ordinary lookup could find the
// probe's own function of that name, which would then call itself without end.
template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Has no definition, so that anything but a function type fails to compile.
template <typename Function>
struct ResultOf;
// Takes a function type apart to get at its result: for void(GLenum) the type is void. PROBE uses
// it to give each function the result that the GL header declares.
template <typename Result, typename... Parameters>
struct ResultOf<Result(Parameters...)> {
    using type = Result;
};

using TexStorage = void(GLenum, GLsizei, GLenum, GLsizei, GLsizei);
// Set by SDL_GL_GetProcAddress before it hands out the address of texStorage, so it is filled in
// by the time the game can call through that address.
TexStorage* realTexStorage = nullptr;

void GL_APIENTRY texStorage(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height) {
    noteCaller();
    realTexStorage(target, levels, format, width, height);
}

}  // namespace

// What the test asks of the probe.
extern "C" int glProbeCallingThreads() {
    const std::lock_guard lock(mutex);
    return static_cast<int>(callers().size());
}

// C linkage keeps this name and the one above unmangled, because askProbe looks them up with dlsym
// by their plain spelling.
extern "C" int glProbeContextsMade() {
    const std::lock_guard lock(mutex);
    return contexts;
}

extern "C" SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    noteCaller();
    {
        // The braces end the lock before the real function runs. Probed functions that it calls in
        // turn lock the same mutex, which is not recursive; for the same reason noteCaller stands
        // outside the block.
        const std::lock_guard lock(mutex);
        // Counted before the call, so an attempt that fails counts as well.
        ++contexts;
    }
    return next<SDL_GLContext(SDL_Window*)>("SDL_GL_CreateContext")(window);
}

extern "C" int SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context) {
    // A null context only lets go of the current one, so a thread that does no more than that is
    // not noted.
    if (context) noteCaller();
    return next<int(SDL_Window*, SDL_GLContext)>("SDL_GL_MakeCurrent")(window, context);
}

// The driver's own entry points for what is not in version 2 are asked for by name.
extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    void* found = next<void*(const char*)>("SDL_GL_GetProcAddress")(name);
    // A name the driver lacks stays null, and the other names get the driver's own address. Only
    // for glTexStorage2D is the real address kept here and texStorage returned in its place.
    if (!found || std::string_view(name) != "glTexStorage2D") return found;
    realTexStorage = reinterpret_cast<TexStorage*>(found);
    return reinterpret_cast<void*>(&texStorage);
}

// Defines a function with the driver's own name that notes its caller and forwards the call. The
// parameters and arguments are lists in brackets, pasted as they stand, so for glClear the last
// line becomes return real(mask), which is also valid where the result is void. The real address
// is looked up once, at the first call, and C++ makes that initialisation safe between threads.
#define PROBE(name, parameters, arguments)                                               \
    extern "C" GL_APICALL ResultOf<decltype(::name)>::type GL_APIENTRY name parameters { \
        noteCaller();                                                                    \
        static auto* const real = next<decltype(::name)>(#name);                         \
        return real arguments;                                                           \
    }

// The parameters have to repeat those in the GL header, or the two C declarations of one name
// conflict. A GL function that is not in this list reaches the driver without being noted.
PROBE(glAttachShader, (GLuint program, GLuint shader), (program, shader))
PROBE(glBindAttribLocation, (GLuint program, GLuint index, const GLchar* name), (program, index, name))
PROBE(glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer))
PROBE(glBindTexture, (GLenum target, GLuint texture), (target, texture))
PROBE(glBlendFuncSeparate,
      (GLenum sourceColour, GLenum destinationColour, GLenum sourceAlpha, GLenum destinationAlpha),
      (sourceColour, destinationColour, sourceAlpha, destinationAlpha))
PROBE(glClear, (GLbitfield mask), (mask))
PROBE(glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
PROBE(glColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha),
      (red, green, blue, alpha))
PROBE(glCompileShader, (GLuint shader), (shader))
PROBE(glCreateProgram, (), ())
PROBE(glCreateShader, (GLenum kind), (kind))
PROBE(glDeleteFramebuffers, (GLsizei count, const GLuint* framebuffers), (count, framebuffers))
PROBE(glDeleteTextures, (GLsizei count, const GLuint* textures), (count, textures))
PROBE(glDisable, (GLenum capability), (capability))
PROBE(glDrawArrays, (GLenum mode, GLint first, GLsizei count), (mode, first, count))
PROBE(glEnable, (GLenum capability), (capability))
PROBE(glEnableVertexAttribArray, (GLuint index), (index))
PROBE(glFinish, (), ())
PROBE(glFramebufferTexture2D,
      (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level),
      (target, attachment, textarget, texture, level))
PROBE(glGenFramebuffers, (GLsizei count, GLuint* framebuffers), (count, framebuffers))
PROBE(glGenTextures, (GLsizei count, GLuint* textures), (count, textures))
PROBE(glGetProgramiv, (GLuint program, GLenum name, GLint* value), (program, name, value))
PROBE(glGetString, (GLenum name), (name))
PROBE(glGetUniformLocation, (GLuint program, const GLchar* name), (program, name))
PROBE(glLinkProgram, (GLuint program), (program))
PROBE(glReadPixels,
      (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),
      (x, y, width, height, format, type, pixels))
PROBE(glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
PROBE(glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* source, const GLint* length),
      (shader, count, source, length))
PROBE(glTexImage2D,
      (GLenum target, GLint level, GLint format, GLsizei width, GLsizei height, GLint border,
       GLenum pixelFormat, GLenum type, const void* pixels),
      (target, level, format, width, height, border, pixelFormat, type, pixels))
PROBE(glTexParameteri, (GLenum target, GLenum name, GLint value), (target, name, value))
PROBE(glTexSubImage2D,
      (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
       GLenum type, const void* pixels),
      (target, level, x, y, width, height, format, type, pixels))
PROBE(glUniform2f, (GLint location, GLfloat x, GLfloat y), (location, x, y))
PROBE(glUseProgram, (GLuint program), (program))
PROBE(glVertexAttribPointer,
      (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer),
      (index, size, type, normalized, stride, pointer))
PROBE(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
