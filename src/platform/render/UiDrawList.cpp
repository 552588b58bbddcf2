/*
 * Collects interface quads into one vertex array and groups neighbours with the same texture and
 * clip into batches. AddQuad and AddRect build four vertices and pass them to Append, which
 * applies the top of the clip stack. Separately, a process-wide list of painters is kept; Paint
 * empties a list and runs a snapshot of those painters over it in order.
 */
#include "platform/render/UiDrawList.h"

#include <algorithm>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/render/Texture.h"

namespace sk {
namespace {

struct PainterEntry {
    int id;
    std::function<void(UiDrawList&)> paint;
};

std::vector<PainterEntry>& Painters() {
    static std::vector<PainterEntry> p;
    return p;
}

// The painters a frame runs: a painter may add or remove painters, so a frame keeps the list it
// started with. Made again only when the list changes.
std::shared_ptr<const std::vector<PainterEntry>>& Painting() {
    static std::shared_ptr<const std::vector<PainterEntry>> p;
    return p;
}

// Rectangles that do not meet give a zero size, never a negative one: x ranges 0-10 and 20-30 give
// x0 = 20 and width max(0, -10) = 0. Append then drops the quads.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// Exact float comparison is enough, since a near miss merely starts another batch.
bool SameClip(const UiBatch& b, bool clipped, const Rect& clip) {
    if (b.clipped != clipped) return false;
    return !clipped || (b.clip.x == clip.x && b.clip.y == clip.y && b.clip.width == clip.width &&
                        b.clip.height == clip.height);
}

}  // namespace

void UiDrawList::Append(const UiVertex (&v)[4], const std::shared_ptr<Texture>& texture) {
    bool clipped = !clips_.empty();
    Rect clip = clipped ? clips_.back() : Rect();
    if (clipped && (clip.width <= 0 || clip.height <= 0)) return;  // fully clipped away
    uint32_t quad = static_cast<uint32_t>(vertices_.size() / 4);
    // Compares with the last batch alone: joining an earlier one would change the drawing order.
    // Textures A, B, A therefore make three batches.
    if (batches_.empty() || batches_.back().texture != texture || !SameClip(batches_.back(), clipped, clip))
        batches_.push_back(UiBatch{texture, clipped, clip, quad, 0});
    ++batches_.back().quadCount;
    vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
}

void UiDrawList::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color,
                         const std::shared_ptr<Texture>& texture) {
    UiVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = UiVertex{corners[i], uvs[i], color};
    Append(v, texture);
}

void UiDrawList::AddQuad(const UiVertex (&vertices)[4], const std::shared_ptr<Texture>& texture) {
    Append(vertices, texture);
}

void UiDrawList::AddRect(const Rect& rect, const Rect& uv, Color color, const std::shared_ptr<Texture>& texture) {
    // Screen y runs up while v runs down, so the bottom corners take uv.y + uv.height and the top
    // ones uv.y.
    UiVertex v[4] = {
        {{rect.xMin(), rect.yMin()}, {uv.x, uv.y + uv.height}, color},
        {{rect.xMax(), rect.yMin()}, {uv.x + uv.width, uv.y + uv.height}, color},
        {{rect.xMax(), rect.yMax()}, {uv.x + uv.width, uv.y}, color},
        {{rect.xMin(), rect.yMax()}, {uv.x, uv.y}, color},
    };
    Append(v, texture);
}

void UiDrawList::PushClip(const Rect& rect) {
    // Stores the intersection, not the rectangle given, so the top entry is the whole effective
    // clip and a pop brings back the enclosing one.
    clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
}

void UiDrawList::PopClip() {
    if (clips_.empty()) {
        Debug::LogError("UiDrawList: PopClip without a matching PushClip");
        return;
    }
    clips_.pop_back();
}

void UiDrawList::Clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
}

int UiDrawList::AddPainter(std::function<void(UiDrawList&)> painter) {
    static int next = 0;
    // Ids start at 1, and removing a painter does not free its id for another.
    Painters().push_back({++next, std::move(painter)});
    Painting().reset();
    return next;
}

void UiDrawList::RemovePainter(int id) {
    auto& p = Painters();
    p.erase(std::remove_if(p.begin(), p.end(), [id](const PainterEntry& e) { return e.id == id; }), p.end());
    // Drops just the shared reference; a Paint under way holds its own.
    Painting().reset();
}

void UiDrawList::Paint(UiDrawList& list) {
    list.Clear();
    if (!Painting()) Painting() = std::make_shared<const std::vector<PainterEntry>>(Painters());
    // This local pointer keeps the entries alive if a painter calls RemovePainter, even on itself:
    // the reset would otherwise destroy the function being run. A painter added meanwhile first
    // runs at the next Paint, and one removed still gets its turn in this one.
    std::shared_ptr<const std::vector<PainterEntry>> painters = Painting();
    for (const PainterEntry& p : *painters) {
        p.paint(list);
        list.clips_.clear();  // an unbalanced push must not clip the next painter
    }
}

}  // namespace sk
