/*
 * Registers the three holder classes through namespace-scope constants, so no call is needed. The
 * names are plain strings, and renaming a class does not change them.
 */
#include "core/util/ProxyCurve.h"
#include "core/util/ProxyLayerMask.h"
#include "core/util/ProxyMesh.h"
#include "engine/reflect/Registration.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<ProxyLayerMask> layerMaskRegistration{"ProxyLayerMask"};
const engine::ClassRegistration<ProxyCurve> curveRegistration{"ProxyCurve"};
const engine::ClassRegistration<ProxyMesh> meshRegistration{"ProxyMesh"};
}  // namespace

}  // namespace zorvik
