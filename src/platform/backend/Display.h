#pragma once
// The two ways of showing frames. Both draw with SdlDraw on an SDL renderer.
#include <memory>
#include <string>

#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/backend/InputFrame.h"
#include "platform/backend/SdlDraw.h"

struct DisplayEvents {
    bool quit = false;
    bool enteredBackground = false;
    bool enteredForeground = false;
    bool lowMemory = false;
    // The renderer lost every texture (a GL context lost while in the background), or only what was
    // drawn into target textures; the display has its drawing make them again from their pictures.
    bool deviceReset = false;
    bool targetsReset = false;
};

class Display {
public:
    virtual ~Display() = default;
    // Reads pending system events into the frame's pointer and keys.
    virtual void Poll(InputFrame& input, DisplayEvents& ev) = 0;
    virtual SdlDraw& Draw() = 0;
    virtual void Present() = 0;
    virtual std::shared_ptr<Image> Capture() = 0;
    virtual bool Headless() const = 0;
    // Where the system would report a finger at this logical point: the normalised window coordinates
    // of SDL's touch events (0 to 1 across the window, letterbox bands included).
    virtual Vec2 TouchPoint(Vec2 logical) const = 0;
};

// renderer: "software", "gles2" or "auto" (PlatformOptions::renderer); direct: plain sprites may be
// written straight into a software window's picture (PlatformOptions::windowDirect).
std::unique_ptr<Display> MakeWindowDisplay(int width, int height, const std::string& renderer,
                                           bool direct = true);
std::unique_ptr<Display> MakeHeadlessDisplay(int width, int height);
