#pragma once

// Shots drawn as ribbon lines: the projectile fixture with a main camera looking along +z from
// behind the origin, and templates whose object carries the line the shot draws through.
#include <functional>
#include <string>

#include "ProjectileFixture.h"
#include "audiofx/QFLineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace projectile_test {

class LineShotTest : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        eye->AddComponent<engine::Camera>();
    }

    // A pooled template of the shot `P` with its line, tuned by `setUp`.
    template <class P>
    static engine::GameObject* LineTemplate(const std::string& name, const std::function<void(P&)>& setUp = nullptr) {
        return engine::Templates::Build(name, [setUp](engine::GameObject& root) {
            root.AddComponent<engine::MeshFilter>();
            root.AddComponent<engine::MeshRenderer>();
            auto* line = root.AddComponent<zorvik::QFLineRenderer>();
            P* shot = root.AddComponent<P>();
            shot->lineRenderer = line;
            if (setUp) setUp(*shot);
        });
    }

    static std::vector<float> Alphas(const zorvik::QFLineRenderer& line) {
        std::vector<float> alphas;
        for (const engine::Color& colour : line.Colours()) alphas.push_back(colour.a);
        return alphas;
    }
};

}  // namespace projectile_test
