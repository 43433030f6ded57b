#include "levels/SequencedStartPodium.h"

#include "engine/core/Statics.h"

namespace zorvik {

engine::Event<> SequencedStartPodium::onEndPodiumSequenceStarted;

namespace {
const engine::Statics::Registration reset{"SequencedStartPodium",
                                          [] { SequencedStartPodium::onEndPodiumSequenceStarted.Clear(); }};
}  // namespace

}  // namespace zorvik
