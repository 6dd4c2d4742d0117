#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// What one validation drawing knows about the chosen set, in two forms the
// selection can optimise. Both give the margin between the best right and the
// best wrong pattern, clipped at +-clip, -clip when the best score would be
// rejected; they differ in which patterns compete.
struct Entry {
    int id = -1;
    float unshifted = 0.0f;  // decides the five candidates of the first pass
    float shifted = 0.0f;    // best of the nine shifted scores, the second pass
    bool right = false;
};

inline float ClippedMargin(float right, float wrong, float clip) {
    constexpr float REJECTION = -100.0f;
    if (std::max(right, wrong) < REJECTION) return -clip;
    return std::clamp(right - wrong, -clip, clip);
}

// As the classifier decides: only the five best unshifted patterns compete.
// One more is kept so that removing a member still leaves the true five.
class FirstPassState {
public:
    static constexpr int CANDIDATES = 5;

    bool Affects(const Entry& e) const { return e.unshifted > Threshold(); }
    // The unshifted score a new pattern must beat to enter the first pass's five.
    float Threshold() const { return size_ < CANDIDATES ? -INFINITY : entries_[CANDIDATES - 1].unshifted; }

    void Insert(const Entry& e) {
        int at = 0;
        while (at < size_ && !(e.unshifted > entries_[at].unshifted)) ++at;
        if (at >= KEEP) return;
        for (int i = std::min(size_, KEEP - 1); i > at; --i) entries_[i] = entries_[i - 1];
        entries_[at] = e;
        size_ = std::min(size_ + 1, KEEP);
    }

    void Remove(int id) {
        const int at = static_cast<int>(std::find_if(entries_.begin(), entries_.begin() + size_,
                                                     [id](const Entry& e) { return e.id == id; }) -
                                        entries_.begin());
        if (at == size_) return;
        for (int i = at; i + 1 < size_; ++i) entries_[i] = entries_[i + 1];
        --size_;
    }

    float Margin(float clip) const {
        float right = -INFINITY, wrong = -INFINITY;
        for (int i = 0; i < std::min(size_, CANDIDATES); ++i) {
            float& side = entries_[i].right ? right : wrong;
            side = std::max(side, entries_[i].shifted);
        }
        return ClippedMargin(right, wrong, clip);
    }

private:
    static constexpr int KEEP = CANDIDATES + 1;
    std::array<Entry, KEEP> entries_{};
    int size_ = 0;
};

// Every chosen pattern competes with its best shifted score: a smoother
// objective that ignores which five the first pass would keep.
class WholeSetState {
public:
    bool Affects(const Entry& e) const { return e.shifted > Side(e.right)[0].shifted; }
    // Every pattern may change the margin through its shifted score.
    float Threshold() const { return -INFINITY; }

    void Insert(const Entry& e) {
        std::array<Entry, 2>& side = Side(e.right);
        if (e.shifted > side[0].shifted) {
            side[1] = side[0];
            side[0] = e;
        } else if (e.shifted > side[1].shifted) {
            side[1] = e;
        }
    }

    void Remove(int id) {
        for (std::array<Entry, 2>* side : {&rights_, &wrongs_}) {
            if ((*side)[0].id == id) (*side)[0] = (*side)[1];
            // The third best is unknown; treat the side as holding one pattern.
            if ((*side)[0].id == (*side)[1].id || (*side)[1].id == id) (*side)[1] = Empty();
        }
    }

    float Margin(float clip) const { return ClippedMargin(rights_[0].shifted, wrongs_[0].shifted, clip); }

private:
    static Entry Empty() { return {-1, -INFINITY, -INFINITY, false}; }
    std::array<Entry, 2>& Side(bool right) { return right ? rights_ : wrongs_; }
    const std::array<Entry, 2>& Side(bool right) const { return right ? rights_ : wrongs_; }

    std::array<Entry, 2> rights_{Empty(), Empty()};
    std::array<Entry, 2> wrongs_{Empty(), Empty()};
};
