#pragma once

namespace zorvik {

// Distance ordering of ray-cast hits in place, so that queries allocate nothing. Works on any hit
// record with a `distance` field.
class PhysicsNoAllocHelper {
public:
    static constexpr int maxDepth = 10;
    static constexpr int maxOverlaps = 10;

    // Insertion sort of the first count hits by ascending distance; equal distances keep their order.
    template <class Hit>
    static void SortByDistance(Hit* hits, int count) {
        for (int i = 1; i < count; ++i) {
            Hit moving = hits[i];
            int j = i - 1;
            for (; j >= 0 && hits[j].distance > moving.distance; --j) hits[j + 1] = hits[j];
            hits[j + 1] = moving;
        }
    }

    // Inserts newHit before every hit that is not nearer; the caller keeps count below the buffer's
    // length. Returns count + 1.
    template <class Hit>
    static int InsertDistanceOrdered(Hit* hits, int count, const Hit& newHit) {
        int at = 0;
        while (at < count && hits[at].distance < newHit.distance) ++at;
        for (int i = count; i > at; --i) hits[i] = hits[i - 1];
        hits[at] = newHit;
        return count + 1;
    }
};

}  // namespace zorvik
