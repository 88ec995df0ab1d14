/*
 * Gathers one frame's draw data, grouping mesh instances into batches through a table from mesh id
 * to batch index. Rects and texts share one counter, so their paint order interleaves across the
 * two lists.
 */
#include "engine/render/RenderFrame.h"

namespace Engine {

void RenderFrame::Clear() {
    // batchOfMesh_ keeps pointing at these slots, so erasing the batches here would leave it
    // stale. FindBatch can therefore return a batch without instances.
    for (MeshBatch& b : batches) b.instances.clear();
    shadows.clear();
    lines.clear();
    particles.clear();
    uiRects.clear();
    uiTexts.clear();
    nextUiOrder_ = 1;
}

void RenderFrame::AddUiRect(UiRect rect) {
    rect.order = nextUiOrder_++;
    uiRects.push_back(rect);
}

void RenderFrame::AddUiText(UiText text) {
    text.order = nextUiOrder_++;
    uiTexts.push_back(std::move(text));
}

void RenderFrame::AddMesh(int meshId, const glm::mat4& model, const glm::vec4& color) {
    if (meshId < 0) return;
    auto index = static_cast<std::size_t>(meshId);
    // A first id of 5 grows the table to 6 entries, with -1 marking ids that have no batch.
    if (index >= batchOfMesh_.size()) batchOfMesh_.resize(index + 1, -1);
    int& slot = batchOfMesh_[index];
    if (slot < 0) {
        slot = static_cast<int>(batches.size());
        batches.push_back({meshId, {}});
    }
    batches[static_cast<std::size_t>(slot)].instances.push_back({model, color});
}

std::size_t RenderFrame::InstanceCount() const {
    std::size_t n = 0;
    for (const MeshBatch& b : batches) n += b.instances.size();
    return n;
}

const MeshBatch* RenderFrame::FindBatch(int meshId) const {
    if (meshId < 0 || static_cast<std::size_t>(meshId) >= batchOfMesh_.size()) return nullptr;
    int slot = batchOfMesh_[static_cast<std::size_t>(meshId)];
    // The pointer lasts until AddMesh adds a new batch, which can move the vector.
    return slot < 0 ? nullptr : &batches[static_cast<std::size_t>(slot)];
}

}  // namespace Engine
