#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace purrlark {

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first element whose `key` equals the value, or null.
template <class List, class T, class Key>
auto* FindBy(List& list, const T& value, Key key) {
    const auto found = std::ranges::find(list, value, key);
    return found == std::end(list) ? nullptr : &*found;
}

template <class List>
void Swap(List& list, int i, int j) {
    if (i != j) {
        std::swap(list[i], list[j]);
    }
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Zero for an empty list.
template <class List>
int RandomIndex(const List& list, RandomSource& random) {
    return random.Range(0, static_cast<int>(std::size(list)));
}

/// Draws the same way with every standard library.
template <class List>
void Shuffle(List& list, RandomSource& random = Random::Play()) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) {
        Swap(list, i, random.Range(i, count));
    }
}

/// Draws from the play source. Throws for an empty list.
template <class List>
auto& RandomElement(List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

template <class List>
bool IsNullOrEmpty(const List& list) {
    if constexpr (requires { std::empty(list); }) {
        return std::empty(list);
    } else {
        return !list || std::empty(*list);
    }
}

template <class List>
int SafeLength(const List* list) {
    return list == nullptr ? 0 : static_cast<int>(std::size(*list));
}

/// An index that has stepped off either end comes back in at the other.
template <class List>
int ValidateIndex(const List& list, int desiredIndex) {
    const int count = static_cast<int>(std::size(list));
    if (desiredIndex < 0) {
        return std::max(count - 1, 0);
    }
    return desiredIndex < count ? desiredIndex : 0;
}

/// Splits `start` to `end`, both included, around the last element or a random one, and returns where that lands.
template <class List>
int Partition(List& list, int start, int end, RandomSource* rnd = nullptr) {
    if (rnd != nullptr) {
        Swap(list, end, rnd->Range(start, end + 1));
    }
    int firstHigh = start;
    for (int i = start; i < end; ++i) {
        if (list[i] <= list[end]) {
            Swap(list, i, firstHigh++);
        }
    }
    Swap(list, end, firstHigh);
    return firstHigh;
}

/// The element that sorting `start` to `end` would put at `n`. Leaves the list partly reordered.
template <class List>
auto NthOrderStatistic(List& list, int n, int start, int end, RandomSource* rnd = nullptr) {
    if (start < 0 || n < start || n > end || end >= std::ssize(list)) {
        throw std::out_of_range("NthOrderStatistic: n is not inside the list");
    }
    for (int pivot = Partition(list, start, end, rnd); pivot != n; pivot = Partition(list, start, end, rnd)) {
        if (n < pivot) {
            end = pivot - 1;
        } else {
            start = pivot + 1;
        }
    }
    return list[n];
}

template <class List>
auto NthOrderStatistic(List& list, int n, RandomSource* rnd = nullptr) {
    return NthOrderStatistic(list, n, 0, static_cast<int>(std::size(list)) - 1, rnd);
}

/// The lower of the middle two for an even count. Reorders the list, which must not be empty.
template <class List>
auto Median(List& list) {
    return NthOrderStatistic(list, (static_cast<int>(std::size(list)) - 1) / 2);
}

template <class Sequence, class GetValue>
double Median(const Sequence& sequence, GetValue getValue) {
    std::vector<double> values;
    for (const auto& element : sequence) {
        values.push_back(std::invoke(getValue, element));
    }
    return Median(values);
}

} // namespace purrlark
