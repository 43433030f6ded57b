// A 20-part weapon mounted as a menu icon with outline shells and cleared again, beside a plain copy
// and destruction of the same weapon, timed back to back in each iteration; the counters give the
// medians and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "combat/Weapon.h"
#include "core/util/ProxyMesh.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "items/WeaponUIMount.h"

namespace {

// Times mounting a 20-part weapon in a WeaponUIMount and clearing it again, against instantiating
// and destroying the same weapon, so the ratio shows what the mount costs beyond a plain copy. The
// weapon and the mount are built once; an iteration then runs both sides and flushes destroyed
// objects after each, so neither side pays for the other's leftovers. The samples become medians
// in the counters, and the log is checked before the final reset to reject a run that took the
// fallback path.
constexpr int kParts = 20;

void Fresh() {
    engine::Statics::ResetAll();
    engine::Log::SetEchoLevel(3);
}

engine::Mesh* Box(float size) {
    auto* mesh = engine::World::CreateAsset<engine::Mesh>("Part");
    const float h = size * 0.5f;
    // The index of a corner encodes its signs: bit 0 is x, bit 1 is y and bit 2 is z, with a set
    // bit meaning +h. Corner 6 is binary 110, so it lies at (-h, h, h). The triangle list below
    // depends on this order.
    mesh->SetVertices({{-h, -h, -h}, {h, -h, -h}, {-h, h, -h}, {h, h, -h}, {-h, -h, h}, {h, -h, h}, {-h, h, h}, {h, h, h}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    return mesh;
}

// An inactive weapon instance, as an item hands it to the mount: one part with 20 meshes that
// carry the interface model material and their prepared outline meshes.
zorvik::Weapon* TwentyPartWeapon() {
    auto* material = engine::World::CreateAsset<engine::Material>("UIModel");
    for (const char* name : {"_DepthScale", "_GreyScalar", "_PatternTex", "_DecalTex"}) material->DeclareProperty(name);
    material->SetTexture("_MainTex", engine::World::CreateAsset<engine::Texture2D>("Paint", 256, 256));
    engine::GameObject* root = engine::GameObject::Create("Rifle");
    root->SetActive(false);
    auto* weapon = root->AddComponent<zorvik::Weapon>();
    engine::GameObject* primary = engine::GameObject::Create("Primary");
    primary->GetTransform()->SetParent(root->GetTransform(), false);
    weapon->primaryAttachment = primary->GetTransform();
    for (int i = 0; i < kParts; ++i) {
        engine::GameObject* part = engine::GameObject::Create("Part" + std::to_string(i));
        part->GetTransform()->SetParent(primary->GetTransform(), false);
        // Parts sit 0.1 apart from z = 0 to 1.9 and are 0.2 deep, so neighbours overlap by half.
        part->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.1f * static_cast<float>(i)});
        // Parts get a mesh asset of their own even though the shapes are equal, while one material
        // is shared by all 20. Work done per mesh is therefore repeated 20 times.
        engine::Mesh* mesh = Box(0.2f);
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        // The same mesh doubles as the prepared outline mesh, which is meant to spare the mount
        // from smoothing one itself; the log check after the timed loop guards this.
        part->AddComponent<zorvik::ProxyMesh>()->mesh = mesh;
    }
    return weapon;
}

zorvik::WeaponUIMount* Mount() {
    auto* outline = engine::World::CreateAsset<engine::Material>("Outline");
    outline->DeclareProperty("_DepthScale");
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    // The anchor stays inactive until the mount's fields are filled, so the component is not
    // switched on half wired.
    anchor->SetActive(false);
    engine::GameObject* mountObject = engine::GameObject::Create("Mount");
    mountObject->GetTransform()->SetParent(anchor->GetTransform(), false);
    auto* mount = anchor->AddComponent<zorvik::WeaponUIMount>();
    mount->mount = mountObject->GetTransform();
    // The loop runs over the addresses of the two fields, so the assignment through point writes
    // into the mount itself.
    for (auto* point : {&mount->primaryMount, &mount->secondaryMount}) {
        engine::GameObject* go = engine::GameObject::Create("Point");
        go->GetTransform()->SetParent(mountObject->GetTransform(), false);
        *point = go->GetTransform();
    }
    mount->iconBounds = engine::Bounds({}, {2.0f, 1.0f, 1.0f});
    mount->outlineMaterial = outline;
    anchor->SetActive(true);
    return mount;
}

// Works on a copy, as nth_element reorders it, and returns the upper middle value for an even
// count: 3 for the samples 1, 2, 3, 4.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void MountAndClearBesidePlainCopy(benchmark::State& state) {
    Fresh();
    zorvik::Weapon* weapon = TwentyPartWeapon();
    zorvik::WeaponUIMount* mount = Mount();
    engine::Engine::RunFrame();
    std::vector<double> pair, copy;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        mount->MountInstanceOfWeapon(weapon);
        mount->ClearWeaponMount();
        // Destruction is deferred until a flush, so flushing before the clock is read charges the
        // teardown to the side that caused it.
        engine::World::FlushDestroyed();
        const auto middle = Clock::now();
        engine::GameObject* plain = engine::Instantiate(weapon->GetGameObject());
        // The source weapon is inactive and so is its copy, so the copy is switched on by hand to
        // include the cost of activation.
        plain->SetActive(true);
        engine::Object::Destroy(plain);
        engine::World::FlushDestroyed();
        const auto end = Clock::now();
        pair.push_back(std::chrono::duration<double>(middle - start).count());
        copy.push_back(std::chrono::duration<double>(end - middle).count());
        // Only the mount side is reported as the iteration's time; the plain copy appears in the
        // counters.
        state.SetIterationTime(pair.back());
    }
    const double p = Median(pair), c = Median(copy);
    state.counters["mount_clear_us"] = p * 1e6;
    state.counters["plain_copy_us"] = c * 1e6;
    state.counters["ratio"] = c > 0.0 ? p / c : 0.0;
    // Shows how many material instances the mount holds after all iterations; a number that grows
    // with the iteration count would mean they are not being reused.
    state.counters["materials"] = static_cast<double>(zorvik::WeaponUIMount::materialInstances.size());
    // This has to read the log before Fresh resets the engine. Raising the error after the loop
    // still marks the whole run as failed, so its times are not taken for valid ones.
    if (engine::Log::Contains("smooth mesh")) state.SkipWithError("the fallback smoothing was taken");
    Fresh();
}
BENCHMARK(MountAndClearBesidePlainCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
