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
};

// renderer: "software", "gles2" or "auto" (PlatformOptions::renderer).
std::unique_ptr<Display> MakeWindowDisplay(int width, int height, const std::string& renderer);
std::unique_ptr<Display> MakeHeadlessDisplay(int width, int height);
