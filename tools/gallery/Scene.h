#pragma once

#include "support/TestDevice.h"

#include <QDir>

namespace tendrel::gallery {

/// Takes the pictures of one scene.
class Camera {
public:
    Camera(const QDir& folder, QString scene) : folder_(folder), scene_(std::move(scene)) {}

    /// Writes "scene.png", or "scene-state.png".
    void shoot(TestDevice& device, const QString& state = {}) const {
        device.save(folder_.filePath(scene_ + (state.isEmpty() ? "" : '-' + state) + ".png"));
    }

private:
    QDir folder_;
    QString scene_;
};

/// Makes its own device, brings something onto the screen and shoots it. It has a process to itself.
using Scene = void (*)(const Camera& camera);

/// A file in `scenes/` adds its scenes to the gallery by defining one of these.
struct Scenes {
    Scenes(std::initializer_list<std::pair<const QString, Scene>> scenes) { all().insert(scenes); }

    static std::map<QString, Scene>& all() {
        static std::map<QString, Scene> scenes;
        return scenes;
    }
};

} // namespace tendrel::gallery
