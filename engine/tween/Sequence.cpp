/*
 * Lays tweens and callbacks out on a timeline and plays it in either direction as one node. The
 * Sequence methods look up the SequenceNode by id, ask CanAdd, take the tween out of the
 * TweenEngine and hand it to the node, which files it by start time. Render then turns the node's
 * position into eased time and moves the children from the previous eased time to the new one.
 * Setters and callbacks run during that pass may kill the sequence or a child, so Dead() is
 * checked again between steps.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"

namespace Engine {

namespace {

// The timeline of a sequence. Entries are kept in order of their start; the forward pass writes them in
// that order and the backward pass in reverse, so where two children touch one value the later one wins.
class SequenceNode final : public TweenNode {
  public:
    SequenceNode() { ease = Ease::Linear; }

    double LoopDuration() const override { return m_duration; }

    bool CanAdd() const {
        if (!Dead() && !Started() && !Nested() && elapsed <= 0.0) return true;
        Log::Error("A sequence takes new steps only before it starts and while it is not inside another one");
        return false;
    }

    // The length grows only if the step ends later than everything before it: a 2 s tween appended
    // at 0 and a 3 s tween joined to it make 3 s, and the next Append starts at 3. The start is
    // kept for Join, also when it came from Insert.
    void Add(double start, std::unique_ptr<TweenNode> node) {
        // An endless child would have no finite span to lay out.
        if (node->loops < 0) {
            Log::Error("A tween with endless loops inside a sequence plays its loop once");
            node->loops = 1;
        }
        const double span = node->FullDuration();
        m_lastStart = start;
        m_duration = std::max(m_duration, start + span);
        insert(Entry{start, span, std::move(node), {}});
    }

    void AddCallback(std::function<void()> callback) {
        insert(Entry{m_duration, 0.0, nullptr, std::move(callback)});
    }

    void AddInterval(double seconds) { m_duration += seconds; }

    void Prepend(double seconds) {
        for (auto& entry : m_entries) entry.start += seconds;
        m_lastStart += seconds;
        m_duration += seconds;
    }

    double LastStart() const { return m_lastStart; }

    void ForEachChild(const std::function<void(TweenNode&)>& visit) override {
        for (auto& entry : m_entries) {
            if (!entry.node) continue;
            visit(*entry.node);
            entry.node->ForEachChild(visit);
        }
    }

  protected:
    void Render(double from, double to) override {
        const double now = easedTime(to);
        // NotPlaced is passed on uneased: easedTime would clamp it to at least 0, and a callback
        // at 0 would then sit on the excluded edge and not fire.
        if (from == NotPlaced) {
            forward(NotPlaced, now);
        } else {
            const double before = easedTime(from);
            // Compares eased times, not positions, since a Back or Elastic ease can turn the
            // timeline back while the position still grows.
            if (now >= before) {
                forward(before, now);
            } else {
                backward(before, now);
            }
        }
    }

    void RewindContent() override {
        // Last first, so that of two children on one value the earlier one puts back its start
        // last.
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            if (it->node && !it->node->Dead()) it->node->Rewind();
    }

  private:
    struct Entry {
        double start;
        double span;
        std::unique_ptr<TweenNode> node;  // null for a callback
        std::function<void()> callback;
    };

    void insert(Entry entry) {
        // upper_bound places a new entry behind those with the same start, so steps at one moment
        // play forward in the order they were added.
        auto at = std::upper_bound(m_entries.begin(), m_entries.end(), entry.start,
                                   [](double start, const Entry& e) { return start < e.start; });
        m_entries.insert(at, std::move(entry));
    }

    double easedTime(double position) const {
        if (m_duration <= 0.0) return 0.0;
        const float share = Evaluate(ease, static_cast<float>(position / m_duration));
        return std::clamp(m_duration * share, 0.0, m_duration);
    }

    // Plays the timeline from `before` (exclusive) to `now` (inclusive).
    void forward(double before, double now) {
        for (auto& entry : m_entries) {
            if (Dead()) return;
            if (entry.start > now) break;
            // A child from 1 to 3 is reached on the way from 2.5 to 4 (3 > 2.5) and placed at its
            // end; the next pass, from 4, skips it. An entry without a span counts only when its
            // start is passed.
            const bool reached = entry.span > 0.0 ? entry.start + entry.span > before : entry.start > before;
            if (!reached) continue;
            if (!entry.node) {
                entry.callback();
                continue;
            }
            TweenNode& child = *entry.node;
            if (child.Dead()) continue;
            const double local = std::min(now - entry.start, entry.span);
            child.Goto(local);
            if (Dead() || child.Dead() || child.endReported || !child.ReachedEnd(local)) continue;
            child.endReported = true;
            // Copied, not moved out, as a looping sequence needs it again.
            if (auto callback = child.onComplete) callback();
        }
    }

    // Plays the timeline backwards from `before` (exclusive) to `now` (inclusive).
    void backward(double before, double now) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if (Dead()) return;
            Entry& entry = *it;
            if (entry.start >= before) continue;
            // On the way back from 4 to 2.5 a child from 1 to 3 is placed at 1.5. A callback
            // exactly at 2.5 fires now but not again when play turns forward, because forward
            // excludes the time it leaves from.
            const bool reached = entry.span > 0.0 ? entry.start + entry.span > now : entry.start >= now;
            if (!reached) continue;
            if (!entry.node) {
                entry.callback();
                continue;
            }
            if (entry.node->Dead()) continue;
            entry.node->Goto(std::clamp(now - entry.start, 0.0, entry.span));
        }
    }

    std::vector<Entry> m_entries;
    double m_duration = 0.0;
    double m_lastStart = 0.0;
};

// Null for a default handle, for a sequence that has ended and for an id that names another kind
// of node.
SequenceNode* sequenceOf(std::uint64_t id) {
    return id == 0 ? nullptr : dynamic_cast<SequenceNode*>(TweenEngine::Instance().Find(id));
}

}  // namespace

// CanAdd is asked before TakeForSequence, so a refused tween keeps running on its own. Comparing
// the handles keeps a sequence from being put into itself.
Sequence& Sequence::Append(Tween tween) {
    SequenceNode* sequence = sequenceOf(Id());
    if (!sequence || !sequence->CanAdd() || tween == *this) return *this;
    if (auto node = TweenEngine::Instance().TakeForSequence(tween.Id()))
        sequence->Add(sequence->LoopDuration(), std::move(node));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    SequenceNode* sequence = sequenceOf(Id());
    if (!sequence || !sequence->CanAdd() || tween == *this) return *this;
    if (auto node = TweenEngine::Instance().TakeForSequence(tween.Id()))
        sequence->Add(sequence->LastStart(), std::move(node));
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    SequenceNode* sequence = sequenceOf(Id());
    if (!sequence || !sequence->CanAdd() || tween == *this) return *this;
    if (auto node = TweenEngine::Instance().TakeForSequence(tween.Id()))
        sequence->Add(std::max(0.0f, time), std::move(node));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceNode* sequence = sequenceOf(Id());
    if (sequence && sequence->CanAdd()) sequence->AddInterval(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    SequenceNode* sequence = sequenceOf(Id());
    if (sequence && sequence->CanAdd()) sequence->Prepend(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    SequenceNode* sequence = sequenceOf(Id());
    // An empty callback is dropped here because forward and backward call entry callbacks
    // unchecked.
    if (sequence && sequence->CanAdd() && callback) sequence->AddCallback(std::move(callback));
    return *this;
}

namespace Tweens {
Sequence NewSequence() {
    return Sequence(TweenEngine::Instance().Add(std::make_unique<SequenceNode>()));
}
}  // namespace Tweens

}  // namespace Engine
