/*
 * Sorts a camera's draws by distance and describes them as runs that can each go out in one call.
 * Both orderings rearrange the caller's list in place, and the returned batches index into it, so
 * the list must keep that order until it is drawn.
 */
#include "engine/render/MeshBatcher.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"

namespace engine {

// Meshes are compared by pointer, so two equal but separate meshes do not share a call. Both
// renderers must be set.
bool MeshBatcher::SameBatch(const MeshDraw& a, const MeshDraw& b) {
    const Material& first = a.renderer->GetMaterial();
    const Material& second = b.renderer->GetMaterial();
    return a.mesh == b.mesh && first.texture == second.texture && first.unlit == second.unlit &&
           first.doubleSided == second.doubleSided && first.transparent == second.transparent;
}

std::vector<MeshBatch> MeshBatcher::Opaque(std::vector<MeshDraw>& draws) {
    std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // Each group keeps the draws that join it in their near-to-far order.
    std::vector<std::vector<MeshDraw>> groups;
    for (const MeshDraw& draw : draws) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<MeshDraw>& members) {
            // Comparing with the first member is enough, since all members agree on every compared
            // field.
            return SameBatch(members.front(), draw);
        });
        if (group == groups.end()) {
            groups.push_back({draw});
        } else {
            group->push_back(draw);
        }
    }
    std::vector<MeshBatch> batches;
    batches.reserve(groups.size());
    draws.clear();
    for (const std::vector<MeshDraw>& members : groups) {
        // The groups hold copies, so the list can be refilled. Near to far A, B, A becomes A, A, B
        // with batches {0, 2} and {2, 1}.
        batches.push_back({static_cast<int>(draws.size()), static_cast<int>(members.size())});
        draws.insert(draws.end(), members.begin(), members.end());
    }
    return batches;
}

std::vector<MeshBatch> MeshBatcher::Transparent(std::vector<MeshDraw>& draws) {
    std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.distance > b.distance; });
    std::vector<MeshBatch> batches;
    for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
        // Only the current run can grow: A, A, B, A gives {0, 2}, {2, 1} and {3, 1}, as joining
        // the last A to the first two would break the far-to-near order.
        if (batches.empty() || !SameBatch(draws[batches.back().first], draws[i])) {
            batches.push_back({i, 0});
        }
        ++batches.back().count;
    }
    return batches;
}

}  // namespace engine
