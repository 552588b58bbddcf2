#pragma once
// Headless interface scenes: a canvas at a chosen screen size, scripted touches and mouse, the
// interface system in the frame, no renderer.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/scripted/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace sk::test {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(720, 1280);
        script = ScriptedInput::Install();
        ui = std::make_unique<UiSystem>();
    }
    void TearDown() override {
        ui.reset();
        Input::Reset();
        EngineFixture::TearDown();
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas") {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<RectTransform>();
        g->AddComponent<Canvas>();
        return g;
    }

    // A child rectangle anchored at its parent's centre.
    RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchored, Vector2 size) {
        GameObject* g = GameObject::Create(name, parent->transform());
        auto* rt = g->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }

    Image* MakeImage(const std::string& name, GameObject* parent, Vector2 anchored, Vector2 size) {
        RectTransform* rt = MakeRect(name, parent, anchored, size);
        return rt->gameObject()->AddComponent<Image>();
    }

    // A press and release on the same spot, one frame each, with a frame after.
    void Tap(Vector2 p) {
        script->Tap(p);
        Step(3);
    }

    ScriptedInput* script = nullptr;
    std::unique_ptr<UiSystem> ui;
};

}  // namespace sk::test
