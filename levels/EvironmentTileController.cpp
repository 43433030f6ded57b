/*
 * Keeps a row of scenery tiles spread over a width around the camera, reusing old instances where
 * it can. Start lays the row out; each Update then moves the strip to the camera's x, shifts the
 * tiles against that move and along the world scroll, and adds or retires tiles at the ends.
 * tileInstances runs from -x to +x, and the end checks rely on that order. nextSpace holds a gap
 * already drawn for the next tile to be placed.
 */
#include "levels/EvironmentTileController.h"

#include <algorithm>

#include "core/runtime/GlobalSettings.h"
#include "core/runtime/ObjectPoolManager.h"
#include "core/util/ListExtensions.h"
#include "engine/io/Application.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/EnvironmentTile.h"
#include "levels/EnvironmentTileSet.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<EvironmentTileController> registration{
    "EvironmentTileController", [](auto& c) {
        using T = EvironmentTileController;
        c.Field("tileSet", &T::tileSet)
            .Field("levelStartTileSetChange", &T::levelStartTileSetChange)
            .Field("width", &T::width)
            .Field("spacing", &T::spacing);
    }};
constexpr size_t kRoom = 10;

float HalfWidth(const EnvironmentTile& tile) {
    return tile.width * 0.5f;
}
float X(const EnvironmentTile& tile) {
    return tile.GetTransform()->GetLocalPosition().x;
}
}  // namespace

EvironmentTileController::EvironmentTileController() {
    tileQueue.reserve(kRoom);
    tileInstances.reserve(kRoom);
    recycledTiles.reserve(kRoom);
}

void EvironmentTileController::ChangeTileSet(EnvironmentTileSet* newSet) {
    if (!newSet) return;
    // The old set is read from currentTileSet, because tileSet may already name the new one when
    // UpdatePosition calls this.
    if (const EnvironmentTileSet* current = currentTileSet.Get(); current && current->endTile)
        tileQueue.push_back(current->endTile);
    if (newSet->startTile) tileQueue.push_back(newSet->startTile);
    // Both references are set so that UpdatePosition finds no difference afterwards and doesn't
    // queue the same transition again.
    currentTileSet = newSet;
    tileSet = newSet;
}

EnvironmentTile* EvironmentTileController::GetTile() {
    if (!tileQueue.empty()) {
        EnvironmentTile* next = tileQueue.front().Get();
        tileQueue.erase(tileQueue.begin());
        return next;
    }
    const EnvironmentTileSet* set = tileSet.Get();
    return set ? ListExtensions::GetRandomElement(set->tiles).Get() : nullptr;
}

EnvironmentTile* EvironmentTileController::GetTileInstance(EnvironmentTile* tileTemplate) {
    if (!tileTemplate) return nullptr;
    for (auto it = recycledTiles.begin(); it != recycledTiles.end(); ++it) {
        EnvironmentTile* recycled = it->Get();
        // Only an instance made from the same template will do, since its look and width come from
        // there.
        if (!recycled || recycled->tileTemplate.Get() != tileTemplate) continue;
        recycledTiles.erase(it);
        recycled->GetGameObject()->SetActive(true);
        return recycled;
    }
    EnvironmentTile* made = ObjectPoolManager::InstantiateChild(tileTemplate, GetTransform(), true);
    // Without this mark the instance could never be matched for reuse once recycled.
    if (made) made->tileTemplate = tileTemplate;
    return made;
}

// The tile stays listed in tileInstances; the caller must take it out, as ResetTiles and MoveTiles
// do.
void EvironmentTileController::RecycleTile(EnvironmentTile* tile) {
    if (!tile) return;
    tile->GetGameObject()->SetActive(false);
    recycledTiles.emplace_back(tile);
}

// The number of tries is fixed before GetTile shortens the queue: two queued templates allow three
// tries, the last one a random tile.
EnvironmentTile* EvironmentTileController::NextTile() {
    // A queued template that cannot be made is skipped; an empty set places nothing.
    for (size_t tries = tileQueue.size() + 1; tries-- > 0;)
        if (EnvironmentTile* tile = GetTileInstance(GetTile())) return tile;
    return nullptr;
}

// Takes y and z from the neighbour so that an added tile lines up with the row.
void EvironmentTileController::Place(EnvironmentTile& tile, const float x, const engine::Vector3& beside) {
    tile.GetTransform()->SetLocalPosition({x, beside.y, beside.z});
}

void EvironmentTileController::ResetTiles() {
    tileQueue.clear();
    // Old tiles are recycled before Fill runs, so the new layout can pick them up again.
    for (const engine::Ref<EnvironmentTile>& placed : tileInstances) RecycleTile(placed.Get());
    tileInstances.clear();
    ChangeTileSet(tileSet.Get());
    if (!cam) cam = engine::Camera::Main();
    const engine::Camera* camera = cam.Get();
    if (!camera) return;
    const engine::Vector3 own = GetTransform()->GetPosition();
    // Starting from the camera's x makes the next UpdatePosition count only camera movement made
    // after this layout.
    lastPosition = {camera->GetTransform()->GetPosition().x, own.y, own.z};
    Fill();
}

// With a width of 500, tiles 100 wide and no gaps, the centres land at -200, -100, 0, 100 and 200,
// and remaining reaches 0.
void EvironmentTileController::Fill() {
    float remaining = width;
    float cursor = -width * 0.5f;
    while (remaining > 0.0f) {
        EnvironmentTile* tile = NextTile();
        // A tile without width might never bring remaining down, and the loop would not end.
        if (!tile || tile->width <= 0.0f) break;
        const float h = HalfWidth(*tile);
        const float gap = nextSpace;
        cursor += h + gap;
        Place(*tile, cursor, engine::Vector3::Zero());
        cursor += h;
        tileInstances.emplace_back(tile);
        nextSpace = spacing.RandomRange();
        remaining -= 2.0f * h + gap;
    }
}

void EvironmentTileController::UpdatePosition() {
    if (!cam) cam = engine::Camera::Main();
    const engine::Camera* camera = cam.Get();
    if (!camera) return;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 own = transform->GetPosition();
    const engine::Vector3 position{camera->GetTransform()->GetPosition().x, own.y, own.z};
    transform->SetPosition(position);
    const float dx = position.x - lastPosition.x;
    if (currentTileSet != tileSet) {
        if (engine::Application::IsPlaying()) {
            ChangeTileSet(tileSet.Get());
        } else {
            // ChangeTileSet ignores a null set and would leave currentTileSet as it was, so
            // without this line a cleared tileSet would reset the row on every call.
            currentTileSet = tileSet;
            ResetTiles();
        }
    }
    // Moving the strip carries its tiles along. If the camera moves by 3, the tiles move by -3
    // locally, so on an unrotated, unscaled strip they hold their place in the world and only the
    // scroll shifts them.
    MoveTiles({-dx, 0.0f, 0.0f});
    lastPosition = position;
}

void EvironmentTileController::MoveTiles(engine::Vector3 move) {
    if (engine::Application::IsPlaying()) move += GlobalSettings::GlobalMovement * engine::Time::DeltaTime();
    // Runs backwards so that an erase doesn't shift entries still to be visited. Dead references
    // must go before the code below dereferences the front and back tiles.
    for (size_t i = tileInstances.size(); i-- > 0;) {
        EnvironmentTile* tile = tileInstances[i].Get();
        if (!tile) {
            tileInstances.erase(tileInstances.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        tile->GetTransform()->Translate(move, engine::Space::Self);
    }
    // Every tile gone from outside: lay the strip out afresh.
    if (tileInstances.empty()) {
        Fill();
        return;
    }

    const float half = width * 0.5f;
    const float m = move.x;
    if (m < 0.0f) {
        for (float c = m; c < 0.0f;) {
            const EnvironmentTile& last = *tileInstances.back();
            if (last.width <= 0.0f) break;
            const float right = X(last) + HalfWidth(last);
            c += HalfWidth(last);
            // The continue still ends the loop in time, because c has already grown by half a
            // tile.
            if (right >= half) continue;
            EnvironmentTile* tile = NextTile();
            if (!tile) break;
            const float h = HalfWidth(*tile);
            // With half at 250, a last tile 100 wide at x 195 ends at 245, so one more is due. If
            // it is also 100 wide and the gap is 3, its centre goes to 298.
            Place(*tile, right + h + nextSpace, last.GetTransform()->GetLocalPosition());
            tileInstances.emplace_back(tile);
            c += h + nextSpace;
            nextSpace = spacing.RandomRange();
        }
    } else if (m > 0.0f) {
        for (float b = m; b > 0.0f;) {
            const EnvironmentTile& first = *tileInstances.front();
            if (first.width <= 0.0f) break;
            const float left = X(first) - HalfWidth(first);
            b -= HalfWidth(first);
            if (left <= -half) continue;
            EnvironmentTile* tile = NextTile();
            if (!tile) break;
            const float h = HalfWidth(*tile);
            Place(*tile, left - h - nextSpace, first.GetTransform()->GetLocalPosition());
            // Goes in at the front to keep the list running from -x to +x.
            tileInstances.insert(tileInstances.begin(), engine::Ref<EnvironmentTile>(tile));
            b -= h + nextSpace;
            nextSpace = spacing.RandomRange();
        }
    }

    // The trailing end: -x while the tiles travel toward -x, +x otherwise; the last tile stays.
    for (size_t i = tileInstances.size(); i-- > 0;) {
        // One tile must remain, as the next call measures from the front or back of the list.
        if (tileInstances.size() <= 1) break;
        EnvironmentTile* tile = tileInstances[i].Get();
        // Only a tile wholly past the edge goes: moving toward -x with half at 250, a tile 100
        // wide at -305 ends at -255 and is recycled.
        const bool gone = m < 0.0f ? X(*tile) + HalfWidth(*tile) < -half : X(*tile) - HalfWidth(*tile) > half;
        if (!gone) continue;
        RecycleTile(tile);
        tileInstances.erase(tileInstances.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void EvironmentTileController::Start() {
    ChangeTileSet(tileSet.Get());
    cam = engine::Camera::Main();
    ResetTiles();
}

void EvironmentTileController::Update() {
    if (!cam) return;
    UpdatePosition();
    // Happens once per controller: the set's transition tiles are queued and appear as the row
    // grows, without a new layout.
    if (engine::Application::IsPlaying() && levelStartTileSetChange && !changedLevelStartSet) {
        changedLevelStartSet = true;
        ChangeTileSet(levelStartTileSetChange.Get());
    }
}

}  // namespace zorvik
