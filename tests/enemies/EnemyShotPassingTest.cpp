/*
 * Sends each of four enemy shots at each of three obstacles and checks whether the obstacle counts
 * an impact and whether the shot ends. The lobbed-shot rig supplies the shells, the grenade, the
 * launch record and the event list, while the bullets and the other obstacles are put together
 * here. Each of the twelve rounds builds its own pair and destroys it, so nothing stands in the
 * way of the next.
 */
#include "enemies/EnemyShotPassing.h"

#include <string>

#include "enemies/EnemyBullet.h"
#include "enemies/LobbedShotRig.h"

namespace {

using zorvik::EnemyArcingBullet;
using zorvik::Projectile;
using EnemyShotPassingTest = lobbed_rig::LobbedShotTest;

// The trace prints these as numbers, so a failure at shot 2 is a PlainShell; reordering them
// changes what the messages mean.
enum class Shot { PlainBullet, DangerBullet, PlainShell, DangerShell };
enum class InTheWay { Henchman, LandedGrenade, Prop };

int Layer(const char* name) { return engine::Layers::NameToLayer(name); }

// Every kind of enemy shot, sent at a point beyond a tall obstacle that it meets once its collisions
// are on: it flies through a henchman and a landed grenade without touching them, and still hits a
// shootable prop and ends there.
TEST_F(EnemyShotPassingTest, EnemyShotsPassEnemiesAndLandedGrenadesButStillHitAProp) {
    using L = zorvik::Constants::Layers;
    // The shot starts at x 0 and aims at x 16, with the obstacle at x 14 between them.
    const engine::Vector3 from{0.0f, 1.0f, 0.0f};
    const engine::Vector3 aim{16.0f, 1.0f, 0.0f};
    for (const Shot shot : {Shot::PlainBullet, Shot::DangerBullet, Shot::PlainShell, Shot::DangerShell}) {
        for (const InTheWay obstacle : {InTheWay::Henchman, InTheWay::LandedGrenade, InTheWay::Prop}) {
            SCOPED_TRACE(testing::Message() << "shot " << static_cast<int>(shot) << ", in the way "
                                            << static_cast<int>(obstacle));
            // Count reads this list, so events of an earlier round must not remain in it.
            events.clear();
            engine::GameObject* wall = nullptr;
            if (obstacle == InTheWay::LandedGrenade) {
                // The rig's grenade brings its own Shootable, which the hit counter below relies
                // on; the plain objects are given one by hand.
                zorvik::EnemyDangerGrenade* grenade = Grenade({14.0f, 0.0f, 0.0f});
                grenade->projectileInfo.warhead = warhead;
                wall = grenade->GetGameObject();
            } else {
                wall = engine::GameObject::Create(obstacle == InTheWay::Henchman ? "Henchman" : "Crate");
                // Apart from its name, the layer is all that separates henchman from crate, so it
                // must decide whether a shot passes.
                wall->SetLayer(Layer(obstacle == InTheWay::Henchman ? L::Enemy : L::Default));
                wall->GetTransform()->SetPosition({14.0f, 0.0f, 0.0f});
                wall->AddComponent<zorvik::Shootable>();
            }
            // The near face is at 14 - 0.5 = 13.5, which a speed of 10 reaches after 1.35 s. The
            // height of 20 keeps the obstacle in the path of an arcing shell as well as a level
            // bullet.
            wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 20.0f, 4.0f});
            // The listener holds a reference to this local, and the obstacle carrying the listener
            // is destroyed within the same round.
            int hits = 0;
            wall->GetComponent<zorvik::Shootable>()->onImpact.Add(nullptr, [&hits](const zorvik::ImpactResult&) { ++hits; });

            Projectile* projectile = nullptr;
            if (shot == Shot::PlainShell || shot == Shot::DangerShell) {
                EnemyArcingBullet* shell = Shell(from, 10.0f, shot == Shot::DangerShell);
                projectile = shell;
            } else {
                const bool dangerous = shot == Shot::DangerBullet;
                engine::GameObject* go = engine::GameObject::Create("EnemyBullet");
                // Inactive while it is assembled, so the components do not start before their
                // references and speed are set.
                go->SetActive(false);
                // A dangerous bullet differs in both its layer and its flag, and the two have to
                // agree.
                go->SetLayer(Layer(dangerous ? L::EnemyDangerBullet : L::EnemyBulletTravel));
                go->GetTransform()->SetPosition(from);
                auto* body = go->AddComponent<engine::Rigidbody>();
                body->SetUseGravity(false);
                auto* sphere = go->AddComponent<engine::SphereCollider>();
                sphere->SetRadius(0.2f);
                auto* bullet = go->AddComponent<zorvik::EnemyBullet>();
                bullet->Rigidbody = body;
                bullet->sphereCollider = sphere;
                bullet->speed = 10.0f;
                bullet->bulletLength = 0.0f;
                bullet->dangerous = dangerous;
                go->SetActive(true);
                projectile = bullet;
            }
            projectile->Launched(Record(aim, false, true));
            // Both kinds reach the obstacle after 1.35 s, just after their collisions came on.
            RunSeconds(1.5);
            const bool passes = obstacle != InTheWay::Prop;
            EXPECT_EQ(hits, passes ? 0 : 1);
            // After 1.5 s a passing bullet is at x 15, beyond the far face at 14.5 but short of
            // its aim at 16, so it should still exist; only a hit can have ended it.
            EXPECT_EQ(projectile->IsDestroyed(), !passes);
            EXPECT_EQ(Count("DeflectGrenade"), 0) << "no grenade is shot down";
            engine::Object::Destroy(projectile->GetGameObject());
            engine::Object::Destroy(wall);
            // Destruction is completed by running a frame, which clears both colliders before the
            // next obstacle is placed at the same spot.
            RunFrame();
        }
    }
}

}  // namespace
