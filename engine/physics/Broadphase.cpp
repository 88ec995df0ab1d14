// Finding the touching pairs of a step: the moving grid, the static side, the exact tests and
// the sweep of the contact table.

#include "engine/physics/PhysicsState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

namespace Engine {

// Lays the small moving items on a grid in x and z, grouped by class, for the pair searches that
// follow. Classification has to come first, since the radii, bounds and small and big lists it
// leaves behind are read here. With nothing moving, or no small items, classes stays empty and the
// searches find no class to visit.
void PhysicsState::BuildMovingGrid() {
    classes.clear();
    const std::size_t count = movingList.size();
    if (count == 0) return;
    float mean = radiusSum / static_cast<float>(count);
    // Twice the mean radius separates small from big, so radii averaging 0.5 give a limit just
    // above 1. A sum spoiled by an infinite or NaN radius keeps the previous limit.
    float limit = std::isfinite(mean) ? 2.0f * mean + 1e-6f : smallLimit;
    // Big items are compared with one another pair by pair, so a long big list costs quadratic
    // time. Sorting again is worth it only when the limit has grown, because a lower one could not
    // move items out of that list.
    if (bigItems.size() > 64 && bigItems.size() > smallItems.size() && limit > smallLimit) {
        // The sizes jumped: sort again with this step's mean.
        smallLimit = limit;
        StartClassify();
        for (uint32_t s : movingList) Classify(s);
    }
    smallLimit = limit;
    // Read after the possible second sort, which can change the small list along with the largest
    // small radius and the bounds used below.
    const std::size_t n = smallItems.size();
    if (n == 0) return;
    // Two small spheres that touch have centres at most two of the largest small radii apart. With
    // cells at least that wide, touching items lie in the same or adjoining cells, which the
    // neighbour walks rely on. The floor keeps the division by cell valid when the radii are zero.
    float cell = std::max(2.0f * maxSmallRadius, 1e-3f);
    float minX = cMinX, maxX = cMaxX, minZ = cMinZ, maxZ = cMaxZ;
    // These bounds are taken before any trimming, so they still enclose the strays.
    // StaticsQueryMovingGrid rejects statics by them; the trimmed grid bounds would lose contacts
    // with strays.
    tMinX = minX - maxSmallRadius, tMaxX = maxX + maxSmallRadius;
    tMinZ = minZ - maxSmallRadius, tMaxZ = maxZ + maxSmallRadius;
    // Limits memory to about two cells per item: 100 items allow 264 cells.
    const float cap = static_cast<float>(2 * n + 64);
    // Written as a negated less-than so that NaN bounds also take this branch.
    if (!(maxX - minX < 1e6f && maxZ - minZ < 1e6f) ||
        (maxX - minX) * (maxZ - minZ) > 4.0f * cap * cell * cell) {
        // A few strays far away: cover the bulk and let the strays share border cells.
        TrimBounds(minX, maxX, 0);
        TrimBounds(minZ, maxZ, 2);
    }
    int nx = static_cast<int>((maxX - minX) / cell) + 1;
    int nz = static_cast<int>((maxZ - minZ) / cell) + 1;
    // Cells may only grow here. Wider cells put more items in one place but keep touching items in
    // adjoining cells, while narrower ones would break that.
    while (static_cast<float>(nx) * static_cast<float>(nz) > cap) {
        cell *= 1.25f;
        nx = static_cast<int>((maxX - minX) / cell) + 1;
        nz = static_cast<int>((maxZ - minZ) / cell) + 1;
    }
    mOriginX = minX;
    mOriginZ = minZ;
    mInv = 1.0f / cell;
    mNx = nx;
    mNz = nz;
    mCells = static_cast<std::size_t>(nx) * static_cast<std::size_t>(nz);
    SortClasses(n);
    // Partnered items share a single class key, so at most one class is partnered and one lane
    // table is enough. FindMovingPairs repeats this size test before it reads the lanes.
    for (const MovingClass& k : classes)
        if (k.partnered && k.end - k.begin > 1) BuildLanes(k);
}

// A counting sort by class, then by cell, into parallel arrays. Items of one class and of
// consecutive cells in a row end up contiguous, so a search can scan several cells as one index
// range.
void PhysicsState::SortClasses(std::size_t n) {
    std::fill(std::begin(classOfKey), std::end(classOfKey), int8_t{-1});
    classes.clear();
    itemClass.resize(n);
    itemCell.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t s = smallItems[i];
        // Partnered items go in one class whatever their layer; the others are split by layer.
        // Whole classes can then be ruled out before any of their items is looked at.
        const int key = partner[s] != 0 ? kPartneredClass : layer[s];
        if (classOfKey[key] < 0) {
            classOfKey[key] = static_cast<int8_t>(classes.size());
            classes.emplace_back();
            classes.back().partnered = key == kPartneredClass;
        }
        MovingClass& k = classes[static_cast<std::size_t>(classOfKey[key])];
        // The class gathers the layers found among its members, and keeps in excludeAll just the
        // layers that all of them exclude. One member that accepts a layer is enough to keep the
        // class in play for it.
        k.layers |= 1u << layer[s];
        k.excludeAll &= exclude[s];
        k.anyTrigger = k.anyTrigger || trigger[s] != 0;
        itemClass[i] = static_cast<uint8_t>(classOfKey[key]);
        const glm::vec4& c = smallSpheres[i];
        itemCell[i] = static_cast<uint32_t>(CellOf(c.z, mOriginZ, mInv, mNz) * mNx +
                                            CellOf(c.x, mOriginX, mInv, mNx));
    }
    const std::size_t buckets = classes.size() * mCells;
    // Counts are stored two places ahead, so after the running sum entry b + 1 is the start of
    // bucket b. Placing the items advances that entry to the bucket's end, which is the start of
    // bucket b + 1. Counts 2, 0, 3 sum to 0, 0, 2, 2, 5 and finish as 0, 2, 2, 5, 5, so no second
    // cursor array is needed.
    cellStart.assign(buckets + 2, 0);
    for (std::size_t i = 0; i < n; ++i) {
        itemCell[i] += static_cast<uint32_t>(itemClass[i] * mCells);
        ++cellStart[itemCell[i] + 2];
    }
    for (std::size_t c = 2; c < buckets + 2; ++c) cellStart[c] += cellStart[c - 1];
    for (auto* v : {&gx, &gy, &gz, &gr}) v->resize(n);
    gslot.resize(n);
    gGroup.resize(n);
    gPartner.resize(n);
    gExclude.resize(n);
    gCell.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        uint32_t at = cellStart[itemCell[i] + 1]++;
        uint32_t s = smallItems[i];
        const glm::vec4& sphere = smallSpheres[i];
        gx[at] = sphere.x;
        gy[at] = sphere.y;
        gz[at] = sphere.z;
        gr[at] = sphere.w;
        gslot[at] = s;
        gGroup[at] = contactGroup[s];
        gPartner[at] = partner[s];
        gExclude[at] = exclude[s];
        // The cell is stored without its class offset, so it can be split into column and row and
        // used to look into another class.
        gCell[at] = static_cast<uint32_t>(itemCell[i] - itemClass[i] * mCells);
    }
    // cellStart[c] is now the first item of bucket c.
    for (std::size_t k = 0; k < classes.size(); ++k) {
        classes[k].begin = cellStart[k * mCells];
        classes[k].end = cellStart[(k + 1) * mCells];
    }
}

// Builds a hash table from contact group and cell to item indices, so LanePairs can go straight to
// the opposing group in a cell. Buckets use the same two-ahead counting as SortClasses.
void PhysicsState::BuildLanes(const MovingClass& k) {
    const uint32_t count = k.end - k.begin;
    // A power of two lets the mask replace a division, and at least two buckets per item keep the
    // runs short: 100 items get 256 buckets.
    uint32_t size = 64;
    while (size < 2 * count) size *= 2;
    laneMask = size - 1;
    laneStart.assign(size + 2, 0);
    laneItems.resize(count);
    std::fill(std::begin(lanesPresent), std::end(lanesPresent), uint64_t{0});
    for (uint32_t j = k.begin; j < k.end; ++j) {
        const uint32_t bit = LaneBit(gGroup[j], gPartner[j]);
        // A small bit set of the group and partner combinations present. Two combinations may
        // share a bit, so a set bit means maybe, while a clear one lets LanePairs skip the item
        // without any lookup.
        lanesPresent[bit >> 6] |= uint64_t{1} << (bit & 63);
    }
    for (uint32_t j = k.begin; j < k.end; ++j) ++laneStart[LaneBucket(gGroup[j], gCell[j]) + 2];
    for (uint32_t b = 2; b < size + 2; ++b) laneStart[b] += laneStart[b - 1];
    for (uint32_t j = k.begin; j < k.end; ++j)
        laneItems[laneStart[LaneBucket(gGroup[j], gCell[j]) + 1]++] = j;
}

// Narrows the range to leave out about two percent of the centres at either end. With 100 finite
// values k is 2, so lo is the third smallest and hi the third largest. Below 50 values k is 0 and
// the full finite range remains.
void PhysicsState::TrimBounds(float& lo, float& hi, int axis) {
    scratch.clear();
    for (uint32_t s : smallItems) {
        float v = shapes[s].center[axis];
        if (std::isfinite(v)) scratch.push_back(v);
    }
    // Without a finite centre the range collapses to a point, which gives a single column or row.
    if (scratch.empty()) {
        lo = hi = 0.0f;
        return;
    }
    std::size_t k = scratch.size() / 50;
    std::nth_element(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(k),
                     scratch.end());
    lo = scratch[k];
    std::size_t top = scratch.size() - 1 - k;
    std::nth_element(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(top),
                     scratch.end());
    hi = std::max(scratch[top], lo);
}

// Tests item i against the grid items from up to but not including to, and appends the pairs whose
// bounding spheres touch. An empty range is allowed, and callers use it at the grid's edges.
// Layers are not looked at here; Process asks MayTouch about the keys later.
void PhysicsState::TestRun(std::size_t i, std::size_t from, std::size_t to) {
    if (from >= to) return;
    const float* __restrict X = gx.data();
    const float* __restrict Y = gy.data();
    const float* __restrict Z = gz.data();
    const float* __restrict R = gr.data();
    const uint32_t* __restrict slot = gslot.data();
    const uintptr_t* __restrict G = gGroup.data();
    // Room for the whole range is reserved at once because the loop writes a key before knowing
    // whether it counts. A rejected key is overwritten by the next one or left beyond the final
    // count.
    uint64_t* __restrict out = boundCandidates.Reserve(to - from);
    std::size_t n = boundCandidates.count;
    const float x = X[i], y = Y[i], z = Z[i], r = R[i];
    const uint32_t si = slot[i];
    const uintptr_t g = G[i];
    // Each tested pair is written and the count advances over the ones that pass: no
    // branch to mispredict. Pairs of one contact group go no further.
    for (std::size_t j = from; j < to; ++j) {
        float dx = X[j] - x, dy = Y[j] - y, dz = Z[j] - z, rr = r + R[j];
        out[n] = PairTable::Key(si, slot[j]);
        // The bitwise operators are deliberate, as && and || could bring the branch back. Group 0
        // means no group, so such an item is not held back from others with group 0.
        n += (dx * dx + dy * dy + dz * dz <= rr * rr) & ((g == 0) | (g != G[j]));
    }
    boundCandidates.count = n;
}

void PhysicsState::PairsWithin(std::size_t k) {
    const int nx = mNx, nz = mNz;
    const uint32_t* __restrict first = ClassCells(k);
    for (int cz = 0; cz < nz; ++cz) {
        const std::size_t row = static_cast<std::size_t>(cz) * nx;
        for (int cx = 0; cx < nx; ++cx) {
            const std::size_t c = row + cx;
            const std::size_t begin = first[c], end = first[c + 1];
            if (begin == end) continue;
            // This cell and the next in the row, then the three cells of the next row:
            // each pair of neighbouring cells is visited once.
            const std::size_t sameEnd = first[cx + 1 < nx ? c + 2 : c + 1];
            std::size_t nextBegin = 0, nextEnd = 0;
            if (cz + 1 < nz) {
                nextBegin = first[row + nx + (cx > 0 ? cx - 1 : 0)];
                nextEnd = first[row + nx + (cx + 1 < nx ? cx + 1 : cx) + 1];
            }
            for (std::size_t i = begin; i < end; ++i) {
                // Starting at i + 1 avoids testing an item with itself and meets two items of one
                // cell just once.
                TestRun(i, i + 1, sameEnd);
                TestRun(i, nextBegin, nextEnd);
            }
        }
    }
}

// Finds pairs between two different classes. Only one class is walked, so the full block of three
// by three cells is needed around each item, and no pair comes up twice.
void PhysicsState::PairsAcross(std::size_t a, std::size_t b) {
    // The smaller class is walked, because every item walked costs up to three row lookups however
    // few items it meets.
    if (classes[a].end - classes[a].begin > classes[b].end - classes[b].begin) std::swap(a, b);
    const uint32_t* __restrict other = ClassCells(b);
    const int nx = mNx, nz = mNz;
    for (uint32_t i = classes[a].begin; i < classes[a].end; ++i) {
        const int cx = static_cast<int>(gCell[i] % static_cast<uint32_t>(nx));
        const int cz = static_cast<int>(gCell[i] / static_cast<uint32_t>(nx));
        const int x0 = cx > 0 ? cx - 1 : 0, x1 = cx + 1 < nx ? cx + 1 : cx;
        for (int z = cz > 0 ? cz - 1 : 0; z <= cz + 1 && z < nz; ++z) {
            const std::size_t row = static_cast<std::size_t>(z) * nx;
            TestRun(i, other[row + x0], other[row + x1 + 1]);
        }
    }
}

// Pairs up partnered items whose group and partner mirror each other: an item of group 7 with
// partner 9 looks only for items of group 9 with partner 7. BuildLanes must have run for this
// class in the same step.
void PhysicsState::LanePairs(const MovingClass& k) {
    const int nx = mNx, nz = mNz;
    for (uint32_t i = k.begin; i < k.end; ++i) {
        const uintptr_t g = gGroup[i], p = gPartner[i];
        // Partnered units with no group, or their own partner, meet no partnered unit.
        // The opposite lane: group p, partner g.
        if (g == 0 || g == p || !LaneMayExist(p, g)) continue;
        const int cx = static_cast<int>(gCell[i] % static_cast<uint32_t>(nx));
        const int cz = static_cast<int>(gCell[i] / static_cast<uint32_t>(nx));
        const float x = gx[i], y = gy[i], z = gz[i], r = gr[i];
        const uint32_t si = gslot[i];
        // This cell and the forward half of its neighbours: the partner lane does the same
        // from its side, so each pair of neighbouring cells is looked up once, and pairs in
        // one cell are kept from the lower slot.
        static constexpr int kForward[5][2] = {{0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const auto& [dx, dz] : kForward) {
            const int ox = cx + dx, oz = cz + dz;
            // No test for a negative row is needed, since the offsets never step back in z.
            if (ox < 0 || ox >= nx || oz >= nz) continue;
            const uint32_t cell = static_cast<uint32_t>(oz * nx + ox);
            const bool same = dx == 0 && dz == 0;
            const uint32_t bucket = LaneBucket(p, cell);
            for (uint32_t e = laneStart[bucket]; e < laneStart[bucket + 1]; ++e) {
                const uint32_t j = laneItems[e];
                // Exact lane and cell, so the result never depends on the hash.
                if (gGroup[j] != p || gPartner[j] != g || gCell[j] != cell ||
                    (same && gslot[j] < si))
                    continue;
                float dx2 = gx[j] - x, dy2 = gy[j] - y, dz2 = gz[j] - z, rr = r + gr[j];
                if (dx2 * dx2 + dy2 * dy2 + dz2 * dz2 <= rr * rr)
                    boundCandidates.Push(PairTable::Key(si, gslot[j]));
            }
        }
    }
}

// Collects the candidate pairs among moving items: small with small by class, then big with small
// through the grid, then big with big directly.
void PhysicsState::FindMovingPairs() {
    const int nx = mNx, nz = mNz;
    if (!smallItems.empty()) {
        for (std::size_t a = 0; a < classes.size(); ++a)
            for (std::size_t b = a; b < classes.size(); ++b) {
                if (!ClassesMayMeet(classes[a], classes[b])) continue;
                if (a != b)
                    PairsAcross(a, b);
                else if (classes[a].partnered)
                    if (classes[a].end - classes[a].begin > 1)
                        LanePairs(classes[a]);
                    else
                        continue;
                else
                    PairsWithin(a);
            }
    }
    for (std::size_t k = 0; k < bigItems.size(); ++k) {
        uint32_t b = bigItems[k];
        const WorldShape& sh = shapes[b];
        if (!smallItems.empty() && !MeetsNoneInGrid(b)) {
            // Grid items are filed by centre alone, so the search reaches one largest small radius
            // beyond the big item's own bound.
            float reach = sh.boundRadius + maxSmallRadius;
            // An unbounded item is made to cover the whole grid, with a finite number so that the
            // cell arithmetic does not start from infinity or NaN.
            if (!std::isfinite(reach)) reach = 1e30f;
            int x0 = CellOf(sh.center.x - reach, mOriginX, mInv, nx);
            int x1 = CellOf(sh.center.x + reach, mOriginX, mInv, nx);
            int z0 = CellOf(sh.center.z - reach, mOriginZ, mInv, nz);
            int z1 = CellOf(sh.center.z + reach, mOriginZ, mInv, nz);
            for (std::size_t c = 0; c < classes.size(); ++c) {
                if (!MayMeetClass(b, classes[c])) continue;
                const uint32_t* first = ClassCells(c);
                for (int cz = z0; cz <= z1; ++cz) {
                    std::size_t row = static_cast<std::size_t>(cz) * nx;
                    for (std::size_t j = first[row + x0]; j < first[row + x1 + 1]; ++j) {
                        float dx = gx[j] - sh.center.x, dy = gy[j] - sh.center.y,
                              dz = gz[j] - sh.center.z, rr = sh.boundRadius + gr[j];
                        if (dx * dx + dy * dy + dz * dz <= rr * rr)
                            boundCandidates.Push(PairTable::Key(b, gslot[j]));
                    }
                }
            }
        }
        // Comparing with later entries only gives each big pair once.
        for (std::size_t m = k + 1; m < bigItems.size(); ++m) {
            const WorldShape& o = shapes[bigItems[m]];
            glm::vec3 d = o.center - sh.center;
            float rr = o.boundRadius + sh.boundRadius;
            if (glm::dot(d, d) <= rr * rr) boundCandidates.Push(PairTable::Key(b, bigItems[m]));
        }
    }
}

// Statics are entered in every cell their bounds grown by sMargin touch, so a moving
// collider no larger than the margin finds all its candidates in the cell of its centre.
void PhysicsState::RebuildStaticGrid() {
    staticGridDirty = false;
    sEntries.clear();
    sLarge.clear();
    // Stays true through the early returns below, so FindStaticPairs does not read cell arrays
    // left from an earlier build.
    sEmpty = true;
    sMargin = std::clamp(maxSmallRadius, 0.05f, 4.0f);
    float sum = 0.0f;
    std::size_t count = 0;
    const uint32_t n = static_cast<uint32_t>(slots.size());
    for (uint32_t s = 0; s < n; ++s)
        if (alive[s] && !moving[s] && std::isfinite(shapes[s].boundRadius)) {
            sum += shapes[s].boundRadius;
            ++count;
        }
    if (count == 0) return;
    const float m = sMargin;
    // Cells are about as wide as the average static's bounding diameter, within 0.5 to 64 units.
    float cell = std::clamp(2.0f * sum / static_cast<float>(count), 0.5f, 64.0f);
    float inv = 1.0f / cell;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    bool any = false;
    sGrid.clear();
    for (uint32_t s = 0; s < n; ++s) {
        if (!alive[s] || moving[s]) continue;
        const WorldShape& sh = shapes[s];
        float w = (sh.max.x - sh.min.x + 2 * m) * inv + 1.0f;
        float d = (sh.max.z - sh.min.z + 2 * m) * inv + 1.0f;
        // A static covering too many cells is cheaper to test directly against all movers. With
        // cells of 2 and a margin of 0.5, a 20 by 2 box gives 11.5 times 2.5, about 29, and goes
        // in the grid; a 100 by 100 box gives over 2600 and goes to sLarge. The negation sends NaN
        // sizes there too.
        if (!(w * d <= 64.0f) || IsFar(sh.center)) {
            sLarge.push_back(s);
            continue;
        }
        sGrid.push_back(s);
        if (!any) {
            minX = sh.min.x, maxX = sh.max.x, minZ = sh.min.z, maxZ = sh.max.z;
            any = true;
        }
        minX = std::min(minX, sh.min.x);
        maxX = std::max(maxX, sh.max.x);
        minZ = std::min(minZ, sh.min.z);
        maxZ = std::max(maxZ, sh.max.z);
    }
    if (!any) return;
    // The grid's edges include the margin, so a small mover whose centre lies outside them cannot
    // touch any static in the grid.
    minX -= m, minZ -= m, maxX += m, maxZ += m;
    const float cap = static_cast<float>(4 * count + 64);
    int nx = static_cast<int>((maxX - minX) * inv) + 1;
    int nz = static_cast<int>((maxZ - minZ) * inv) + 1;
    while (static_cast<float>(nx) * static_cast<float>(nz) > cap) {
        cell *= 1.25f;
        inv = 1.0f / cell;
        nx = static_cast<int>((maxX - minX) * inv) + 1;
        nz = static_cast<int>((maxZ - minZ) * inv) + 1;
    }
    sOriginX = minX;
    sOriginZ = minZ;
    sMaxX = maxX;
    sMaxZ = maxZ;
    sInv = inv;
    sNx = nx;
    sNz = nz;
    const std::size_t cells = static_cast<std::size_t>(nx) * static_cast<std::size_t>(nz);
    sStart.assign(cells + 1, 0);
    // Counting and filling must go through the same cell walk, or the entries would overrun the
    // space counted for their cell.
    auto forCells = [&](const WorldShape& sh, auto&& f) {
        int x0 = CellOf(sh.min.x - m, minX, inv, nx), x1 = CellOf(sh.max.x + m, minX, inv, nx);
        int z0 = CellOf(sh.min.z - m, minZ, inv, nz), z1 = CellOf(sh.max.z + m, minZ, inv, nz);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) f(static_cast<std::size_t>(z) * nx + x);
    };
    std::size_t total = 0;
    for (uint32_t s : sGrid)
        forCells(shapes[s], [&](std::size_t c) {
            ++sStart[c + 1];
            ++total;
        });
    for (std::size_t c = 1; c <= cells; ++c) sStart[c] += sStart[c - 1];
    sEntries.resize(total);
    // A separate copy serves as the write cursors, leaving sStart as the cell starts that queries
    // read.
    sCount.assign(sStart.begin(), sStart.end() - 1);
    for (uint32_t s : sGrid) {
        const WorldShape& sh = shapes[s];
        // Box, slot and layer bit are copied into the entry so that a scan over a cell reads
        // consecutive memory instead of jumping between shapes.
        StaticEntry e{sh.min.x, sh.max.x, sh.min.z, sh.max.z,
                      sh.min.y, sh.max.y, s,        1u << layer[s]};
        forCells(sh, [&](std::size_t c) { sEntries[sCount[c]++] = e; });
    }
    sEmpty = false;
}

// Lists the live colliders that do not move, large and far ones included, for
// StaticsQueryMovingGrid.
void PhysicsState::RebuildStaticList() {
    staticListDirty = false;
    staticList.clear();
    const uint32_t n = static_cast<uint32_t>(slots.size());
    for (uint32_t s = 0; s < n; ++s)
        if (alive[s] && !moving[s]) staticList.push_back(s);
}

// Few statics among many moving colliders: each static looks up the moving grid, one
// contiguous run of items per row it covers.
void PhysicsState::StaticsQueryMovingGrid() {
    const float reach = maxSmallRadius;
    for (uint32_t s : staticList) {
        if (MeetsNoMover(s)) continue;
        const WorldShape& o = shapes[s];
        for (uint32_t b : bigItems) {
            const WorldShape& sh = shapes[b];
            if (sh.max.x >= o.min.x && sh.min.x <= o.max.x && sh.max.z >= o.min.z &&
                sh.min.z <= o.max.z && sh.max.y >= o.min.y && sh.min.y <= o.max.y)
                boxCandidates.Push(PairTable::Key(b, s));
        }
        // Skips statics clear of all small items before any cell is computed.
        if (smallItems.empty() || MeetsNoneInGrid(s) || o.max.x + reach < tMinX ||
            o.min.x - reach > tMaxX || o.max.z + reach < tMinZ || o.min.z - reach > tMaxZ)
            continue;
        int x0 = CellOf(o.min.x - reach, mOriginX, mInv, mNx);
        int x1 = CellOf(o.max.x + reach, mOriginX, mInv, mNx);
        int z0 = CellOf(o.min.z - reach, mOriginZ, mInv, mNz);
        int z1 = CellOf(o.max.z + reach, mOriginZ, mInv, mNz);
        const bool ball = sphere[s] != 0;
        const uint32_t lay = layer[s];
        for (std::size_t k = 0; k < classes.size(); ++k) {
            if (!MayMeetClass(s, classes[k])) continue;
            const uint32_t* first = ClassCells(k);
            for (int cz = z0; cz <= z1; ++cz) {
                std::size_t row = static_cast<std::size_t>(cz) * mNx;
                const std::size_t from = first[row + x0], to = first[row + x1 + 1];
                // A spherical static is tested by distance, which is already exact against a
                // spherical mover, so Process can skip the overlap test for such pairs. Other
                // shapes are compared by box and go to boxCandidates.
                if (ball) {
                    for (std::size_t j = from; j < to; ++j) {
                        if ((gExclude[j] >> lay) & 1u) continue;
                        float dx = gx[j] - o.center.x, dy = gy[j] - o.center.y,
                              dz = gz[j] - o.center.z, rr = o.radius + gr[j];
                        if (dx * dx + dy * dy + dz * dz <= rr * rr)
                            boundCandidates.Push(PairTable::Key(gslot[j], s));
                    }
                } else {
                    for (std::size_t j = from; j < to; ++j) {
                        if ((gExclude[j] >> lay) & 1u) continue;
                        float r = gr[j];
                        if (gx[j] + r >= o.min.x && gx[j] - r <= o.max.x && gz[j] + r >= o.min.z &&
                            gz[j] - r <= o.max.z && gy[j] + r >= o.min.y && gy[j] - r <= o.max.y)
                            boxCandidates.Push(PairTable::Key(gslot[j], s));
                    }
                }
            }
        }
    }
}

// The opposite direction to StaticsQueryMovingGrid: movers look up the static grid. It needs a
// static grid that is up to date with the shapes.
void PhysicsState::FindStaticPairs() {
    for (uint32_t m : movingList) {
        const WorldShape& sh = shapes[m];
        const uint32_t ex = exclude[m];
        for (uint32_t s : sLarge) {
            if ((ex >> layer[s]) & 1u) continue;
            const WorldShape& o = shapes[s];
            if (sh.max.x >= o.min.x && sh.min.x <= o.max.x && sh.max.z >= o.min.z &&
                sh.min.z <= o.max.z && sh.max.y >= o.min.y && sh.min.y <= o.max.y)
                boxCandidates.Push(PairTable::Key(m, s));
        }
        if (sEmpty || sh.max.x < sOriginX || sh.min.x > sMaxX || sh.max.z < sOriginZ ||
            sh.min.z > sMaxZ)
            continue;
        // The comparison is with the margin the grid was built with, not with the current largest
        // radius, so the one-cell lookup stays correct when movers have grown since. A larger
        // mover takes the slower walk below.
        if (sh.boundRadius <= sMargin) {
            if (sh.center.x < sOriginX || sh.center.x > sMaxX || sh.center.z < sOriginZ ||
                sh.center.z > sMaxZ)
                continue;
            std::size_t c =
                static_cast<std::size_t>(CellOf(sh.center.z, sOriginZ, sInv, sNz)) * sNx +
                CellOf(sh.center.x, sOriginX, sInv, sNx);
            for (uint32_t k = sStart[c]; k < sStart[c + 1]; ++k)
                if (!(ex & sEntries[k].layerBit) && Touches(sh, sEntries[k]))
                    boxCandidates.Push(PairTable::Key(m, sEntries[k].slot));
            continue;
        }
        int x0 = CellOf(sh.min.x, sOriginX, sInv, sNx), x1 = CellOf(sh.max.x, sOriginX, sInv, sNx);
        int z0 = CellOf(sh.min.z, sOriginZ, sInv, sNz), z1 = CellOf(sh.max.z, sOriginZ, sInv, sNz);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                std::size_t c = static_cast<std::size_t>(z) * sNx + x;
                for (uint32_t k = sStart[c]; k < sStart[c + 1]; ++k) {
                    const StaticEntry& e = sEntries[k];
                    if ((ex & e.layerBit) || !Touches(sh, e)) continue;
                    // Report the pair only in the cell holding the overlap's corner.
                    if (x0 != x1 && CellOf(std::max(sh.min.x, e.minX), sOriginX, sInv, sNx) != x)
                        continue;
                    if (z0 != z1 && CellOf(std::max(sh.min.z, e.minZ), sOriginZ, sInv, sNz) != z)
                        continue;
                    boxCandidates.Push(PairTable::Key(m, e.slot));
                }
            }
    }
}

// Turns candidates into contacts: the filter first, then the exact shape test, then the contact
// table. A pair for which Touch returns true is recorded as an enter.
void PhysicsState::Process(const Candidates& found, bool boundTested) {
    const uint64_t* candidates = found.buffer.data();
    const std::size_t n = found.count;
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < n; ++i) {
        // Keys arrive in no useful order for the table, so entries are requested 16 candidates
        // ahead to be in cache when Touch needs them.
        if (i + kAhead < n) pairs.Prefetch(candidates[i + kAhead]);
        uint64_t key = candidates[i];
        uint32_t a = PairTable::First(key), b = PairTable::Second(key);
        if (!MayTouch(a, b)) continue;
        // For two spheres the bounding test was the exact test, so it is not repeated. Candidates
        // from box tests get the shape test even when both are spheres, as boxes can overlap at
        // the corners without contact.
        if (!(boundTested && (sphere[a] & sphere[b])) && !Shapes::Overlap(shapes[a], shapes[b]))
            continue;
        if (pairs.Touch(key)) enters.push_back({a, b, gen[a], gen[b]});
    }
}

// Has to run after all of the step's candidates are processed, otherwise pairs still in contact
// would be reported as exits.
void PhysicsState::SweepPairs() {
    pairs.Sweep([&](uint64_t key) {
        uint32_t a = PairTable::First(key), b = PairTable::Second(key);
        if (!alive[a] || !alive[b]) return true;     // left silently
        // Candidates are produced only for pairs with a mover, so two resting colliders were never
        // looked at this step. Their absence says nothing, and the contact is kept.
        if (!(moving[a] | moving[b])) return false;  // static pair, not tested
        exits.push_back({a, b, gen[a], gen[b]});
        return true;
    });
    // Slots are handed back only after the sweep. If one were reused earlier, its old pairs would
    // appear to belong to the new collider, and the alive test above could not drop them.
    freeSlots.insert(freeSlots.end(), pendingFree.begin(), pendingFree.end());
    pendingFree.clear();
}

}  // namespace Engine
