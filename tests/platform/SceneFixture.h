/*
 * Gives scene tests a director with an empty running scene and a way to let frames pass. The
 * director is shared by the process, so it is reset both before and after each test, and the
 * logged errors land in a vector of the fixture.
 */
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawList.h"

#include <gmock/gmock.h>

namespace platform {

/// A running, empty scene, with the logged errors collected.
class SceneFixture : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 0.025f;

    SceneFixture()
    {
        // Set first, so that errors from the reset and the new scene are collected too.
        setLogSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); }, LogLevel::Error);
        Director::reset();
        director.runScene(Scene::create());
        list.setNotesTexts(true);
    }
    ~SceneFixture() override
    {
        // The reset comes first, while the sink can still take its errors; then the sink must go,
        // because it holds this.
        Director::reset();
        setLogSink({});
    }

    template <class T = Node, class... Args>
    T* attach(Args&&... args)
    {
        T* node = makeParked<T>(std::forward<Args>(args)...);
        director.scene()->addChild(node);
        return node;
    }

    void run(int frames, float seconds = kFrameSeconds)
    {
        for (int i = 0; i < frames; ++i)
            director.step(seconds);
    }

    Director& director = Director::shared();
    DrawList list;
    std::vector<std::string> errors;
};

} // namespace platform
