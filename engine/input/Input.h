#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Director;
class Node;

/// Hands fingers and tilt to the nodes that listen for them, front to back.
class Input {
public:
    /// Whatever the platform calls a finger while it is down.
    using Contact = std::int64_t;

    explicit Input(Director& director) : director_(director) {}

    void press(Contact contact, Vec2 location);
    void drag(Contact contact, Vec2 location);
    void release(Contact contact, Vec2 location);
    void cancelAll();

    /// The device's lean to the right, in g. Listeners hear of it once per interval while the sensor is on.
    void setTilt(float tilt) { tilt_ = tilt; }
    void setTiltSensorOn(bool on) { tiltSensorOn_ = on; }
    void setTiltInterval(float seconds) { tiltInterval_ = seconds; }
    void step(float seconds);

private:
    struct Finger {
        Contact contact = 0;
        Touch touch;
        std::vector<std::weak_ptr<Node>> followers;
    };

    Finger* find(Contact contact);
    void send(Finger& finger, TouchEvent event, Vec2 location);
    bool mayHear(const Node& node) const;
    std::vector<Ref<Node>> frontToBack(bool (Node::*listens)() const) const;

    Director& director_;
    std::array<std::optional<Finger>, Touch::kMostFingers> fingers_;
    float tilt_ = 0;
    bool tiltSensorOn_ = false;
    float tiltInterval_ = 0;
    float sinceTilt_ = 0;
};

}  // namespace engine
