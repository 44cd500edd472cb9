// Finding a record in a table or a list. A pointer is good until its container next changes.
#pragma once

#include <algorithm>

namespace velmora {

// The row under a key, or null.
template <class Map, class Key>
auto* findRow(Map& rows, const Key& key) {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

// The first record whose member has that value, or null: `findBy(friends, &FriendInfo::gid, gid)`.
template <class List, class Member, class Key>
auto* findBy(List& records, Member member, const Key& key) {
    const auto found = std::ranges::find(records, key, member);
    return found == records.end() ? nullptr : &*found;
}

template <class List, class Key>
bool contains(const List& list, const Key& key) {
    return std::ranges::find(list, key) != list.end();
}

} // namespace velmora
