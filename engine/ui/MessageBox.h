#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

/// A message with an OK button, over whatever scene is running. It takes every touch until it is closed, but
/// nothing waits for it. A dozen messages can queue up; any more are only logged.
class MessageBox : public ColorLayer {
public:
    MessageBox(std::string text, const std::string& title);

    static void show(const std::string& text, const std::string& title = "");

    const std::string& text() const { return text_; }

private:
    void close();

    std::string text_;
};

}  // namespace engine
