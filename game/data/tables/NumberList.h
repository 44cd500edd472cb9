// A table's list of numbers, which any index may be asked of: prices by purchases made, factors by level. A list
// read again is replaced whole, so that a shorter one leaves no tail of the old.
#pragma once

#include <algorithm>
#include <vector>

namespace velmora {

class NumberList {
public:
    NumberList() = default;
    NumberList(std::vector<int> numbers) : mNumbers(std::move(numbers)) {}

    // 0 outside the list.
    int operator[](int index) const { return index >= 0 && index < size() ? mNumbers[index] : 0; }
    // The last entry holds past the end; 0 for an empty list.
    int orLast(int index) const { return (*this)[std::min(std::max(index, 0), size() - 1)]; }

    int size() const { return static_cast<int>(mNumbers.size()); }
    bool empty() const { return mNumbers.empty(); }
    const std::vector<int>& values() const { return mNumbers; }

    // For the few lists whose tables keep the old one when the new is empty.
    void replaceUnlessEmpty(std::vector<int> newer) {
        if (!newer.empty()) mNumbers = std::move(newer);
    }

private:
    std::vector<int> mNumbers;
};

} // namespace velmora
