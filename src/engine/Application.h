#pragma once

namespace tiffin {

/// The bits a channel that the game asks of its view.
struct ViewAttributes {
    int red, green, blue, alpha, depth, stencil, samples;
};

/// What the engine tells the game about the life of the program.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view, and so the engine, exists.
    virtual ViewAttributes viewAttributes() const = 0;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace tiffin
