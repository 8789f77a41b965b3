#include "document/FormDelta.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnevo {

namespace {

constexpr size_t kChunk = 256;
// Equal bytes at the same distance that count as agreeing again after a change in place.
constexpr size_t kSync = 16;
// How far a change in place is followed before inserted or removed bytes are looked for too.
constexpr size_t kNear = 64;
constexpr size_t kLook = 4096;
// Bytes of one form looked for in the other, how far, and how many must then agree.
constexpr size_t kAnchor = 32;
// Most shifts are a record or a list entry: looked for close by first, far only when that fails.
constexpr size_t kCloseWindow = size_t{1} << 11;
constexpr size_t kWindow = size_t{1} << 16;
constexpr size_t kVerify = 128;
constexpr size_t kDistinct = 4;
// Stretches closer than this join: a stretch costs about as much as the equal bytes between.
constexpr size_t kJoin = 4;

class CAligner {
public:
    CAligner(const std::string& before, const std::string& after)
        : a_(before), b_(after), searchBudget_(16 * std::max(before.size(), kWindow * 16)) {}

    // Equal bytes from i in before and j in after: long stretches a block at a time, the last
    // block eight bytes at a time, where the first differing byte is the lowest differing bit's.
    size_t EqualRun(size_t i, size_t j) const {
        const size_t limit =
            std::min(a_.size() - std::min(i, a_.size()), b_.size() - std::min(j, b_.size()));
        const char* p = a_.data() + i;
        const char* q = b_.data() + j;
        size_t n = 0;
        while (n + kChunk <= limit && std::memcmp(p + n, q + n, kChunk) == 0) n += kChunk;
        if constexpr (std::endian::native == std::endian::little) {
            for (; n + 8 <= limit; n += 8) {
                uint64_t x = 0;
                uint64_t y = 0;
                std::memcpy(&x, p + n, 8);
                std::memcpy(&y, q + n, 8);
                if (x != y) return n + static_cast<size_t>(std::countr_zero(x ^ y) / 8);
            }
        }
        while (n < limit && p[n] == q[n]) ++n;
        return n;
    }

    // Where before (from i) and after (from j), which differ there, agree again; false when
    // they do not within reach.
    bool Resync(size_t i, size_t j, size_t& p, size_t& q) const {
        size_t best = SIZE_MAX;
        const auto offer = [&](size_t pi, size_t qj) {
            const size_t cost = (pi - i) + (qj - j);
            if (cost < best) {
                best = cost;
                p = pi;
                q = qj;
            }
        };
        // With as many bytes left in both, nothing was inserted or removed ahead.
        const bool evenAhead = a_.size() - i == b_.size() - j;
        const size_t near = SameDistance(i, j);
        if (near != SIZE_MAX) {
            if (near <= kNear || evenAhead) {
                p = i + near;
                q = j + near;
                return true;
            }
            offer(i + near, j + near);
        }
        for (size_t window : {kCloseWindow, kWindow}) {
            for (size_t s : {size_t{0}, size_t{16}, size_t{64}, size_t{256}, size_t{1024}}) {
                size_t found = Find(b_, j, a_, i + s, window);
                if (found != SIZE_MAX) offer(i + s, found);
                found = Find(a_, i, b_, j + s, window);
                if (found != SIZE_MAX) offer(found, j + s);
            }
            if (best != SIZE_MAX) return true;
        }
        return false;
    }

private:
    // The first distance d from (i, j) at which kSync equal bytes begin; SIZE_MAX beyond kLook.
    size_t SameDistance(size_t i, size_t j) const {
        size_t d = 0;
        while (d <= kLook) {
            while (d <= kLook && i + d < a_.size() && j + d < b_.size() && a_[i + d] != b_[j + d])
                ++d;
            if (d > kLook || i + d >= a_.size() || j + d >= b_.size()) return SIZE_MAX;
            const size_t run = EqualRun(i + d, j + d);
            if (run >= kSync || i + d + run == a_.size() || j + d + run == b_.size()) return d;
            d += run;
        }
        return SIZE_MAX;
    }

    // Where the anchor of `from` at `at` next occurs in `in` from `start`, with most of the
    // bytes after it agreeing too (records behind a shift may have changed in place as well);
    // SIZE_MAX when not within `window`. An anchor of few distinct bytes (a run of zeros) would
    // be found anywhere and is not looked for.
    size_t Find(const std::string& in, size_t start, const std::string& from, size_t at,
                size_t window) const {
        if (at + kAnchor > from.size() || start >= in.size()) return SIZE_MAX;
        const std::string_view needle(from.data() + at, kAnchor);
        bool seen[256] = {};
        size_t distinct = 0;
        for (char c : needle) distinct += !std::exchange(seen[static_cast<unsigned char>(c)], true);
        if (distinct < kDistinct) return SIZE_MAX;
        const std::string_view hay(in.data() + start, std::min(window, in.size() - start));
        // Looking far and failing often would cost more than keeping the bytes.
        if (searched_ > searchBudget_) return SIZE_MAX;
        searched_ += hay.size();
        const bool inBefore = &in == &a_;
        size_t tries = 0;
        // Skipping by the needle's bytes: a first byte that is common (zero) would stop a
        // plain search at every other byte.
        const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
        for (auto it = std::search(hay.begin(), hay.end(), searcher);
             it != hay.end() && tries++ < 16;
             it = std::search(it + 1, hay.end(), searcher)) {
            const size_t found = start + static_cast<size_t>(it - hay.begin());
            if (inBefore ? MostlyEqual(found + kAnchor, at + kAnchor)
                         : MostlyEqual(at + kAnchor, found + kAnchor))
                return found;
        }
        return SIZE_MAX;
    }

    // At least half of the next kVerify bytes from i in before and j in after agree.
    bool MostlyEqual(size_t i, size_t j) const {
        const size_t n = std::min({kVerify, a_.size() - std::min(i, a_.size()),
                                   b_.size() - std::min(j, b_.size())});
        size_t equal = 0;
        for (size_t k = 0; k < n; ++k) equal += a_[i + k] == b_[j + k];
        return 2 * equal >= n;
    }

    const std::string& a_;
    const std::string& b_;
    const size_t searchBudget_;
    mutable size_t searched_ = 0;
};

}  // namespace

namespace {

void PutNumber(std::string& out, size_t n) {
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
}

size_t TakeNumber(const char*& p) {
    size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*p++);
        n |= static_cast<size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return n;
    }
}

}  // namespace

template <class F>
void CFormDelta::ForEach(F f) const {
    const char* p = layout_.data();
    const char* end = p + layout_.size();
    size_t done[2] = {0, 0};
    while (p < end) {
        Stretch stretch;
        const size_t gap = TakeNumber(p);
        stretch.length[0] = TakeNumber(p);
        stretch.length[1] = TakeNumber(p);
        for (int side : {0, 1}) {
            stretch.at[side] = done[side] + gap;
            done[side] = stretch.at[side] + stretch.length[side];
        }
        f(stretch);
    }
}

CFormDelta CFormDelta::Between(const std::string& before, const std::string& after) {
    const CAligner aligner(before, after);
    std::vector<Stretch> stretches;
    const auto add = [&stretches](size_t i, size_t j, size_t lengthBefore, size_t lengthAfter) {
        // Close to the last one: both take the equal bytes between.
        if (!stretches.empty()) {
            Stretch& last = stretches.back();
            if (i - (last.at[0] + last.length[0]) < kJoin) {
                last.length[0] = i + lengthBefore - last.at[0];
                last.length[1] = j + lengthAfter - last.at[1];
                return;
            }
        }
        stretches.push_back({{i, j}, {lengthBefore, lengthAfter}});
    };
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        const size_t same = aligner.EqualRun(i, j);
        i += same;
        j += same;
        if (i == before.size() || j == after.size()) {
            if (i < before.size() || j < after.size())
                add(i, j, before.size() - i, after.size() - j);
            break;
        }
        size_t p = 0;
        size_t q = 0;
        if (!aligner.Resync(i, j, p, q)) {
            add(i, j, before.size() - i, after.size() - j);
            break;
        }
        add(i, j, p - i, q - j);
        i = p;
        j = q;
    }
    CFormDelta delta;
    size_t done = 0;
    size_t total = 0;
    for (const Stretch& stretch : stretches) {
        PutNumber(delta.layout_, stretch.at[0] - done);
        PutNumber(delta.layout_, stretch.length[0]);
        PutNumber(delta.layout_, stretch.length[1]);
        done = stretch.at[0] + stretch.length[0];
        total += stretch.length[0];
    }
    delta.layout_.shrink_to_fit();
    delta.others_.reserve(total);
    for (const Stretch& stretch : stretches)
        delta.others_.append(before, stretch.at[0], stretch.length[0]);
    return delta;
}

void CFormDelta::Swap(std::string& form) {
    const int hand = atHand_;
    const int other = 1 - hand;
    atHand_ = other;
    size_t size = form.size();
    size_t taken = 0;
    bool inPlace = true;
    ForEach([&](const Stretch& stretch) {
        size = size - stretch.length[hand] + stretch.length[other];
        taken += stretch.length[hand];
        inPlace = inPlace && stretch.length[0] == stretch.length[1];
    });
    if (inPlace) {
        auto kept = others_.begin();
        ForEach([&](const Stretch& stretch) {
            std::swap_ranges(kept, kept + static_cast<std::ptrdiff_t>(stretch.length[hand]),
                             form.begin() + static_cast<std::ptrdiff_t>(stretch.at[hand]));
            kept += static_cast<std::ptrdiff_t>(stretch.length[hand]);
        });
        return;
    }
    // One pass: shifting the rest once per stretch would copy the form again and again.
    std::string next;
    next.reserve(size);
    std::string nextOthers;
    nextOthers.reserve(taken);
    size_t from = 0;
    size_t kept = 0;
    ForEach([&](const Stretch& stretch) {
        next.append(form, from, stretch.at[hand] - from);
        next.append(others_, kept, stretch.length[other]);
        kept += stretch.length[other];
        nextOthers.append(form, stretch.at[hand], stretch.length[hand]);
        from = stretch.at[hand] + stretch.length[hand];
    });
    next.append(form, from, std::string::npos);
    form = std::move(next);
    others_ = std::move(nextOthers);
}

size_t CFormDelta::Bytes() const {
    return sizeof(CFormDelta) + layout_.capacity() + others_.capacity();
}

}  // namespace tarnevo
