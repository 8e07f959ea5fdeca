#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace db {

// What the last few reads of tables gave, the latest first, each kept under a key (what was read, and
// how) with the change mark its table had before the read: while a table's mark stays as it was, what
// was read of it is what a read would give again, whatever this program or another copy writes.
template <class Value> class KeptReads {
  public:
    explicit KeptReads(size_t most) : m_most(most) {}

    // The table's mark as it stands; none while it cannot be trusted (a write not yet committed).
    static std::optional<ChangeMark> markOf(Connection* conn, const QString& table) {
        ChangeMark mark;
        if (conn && conn->isOpen() && conn->changeMark(table, &mark))
            return mark;
        return std::nullopt;
    }

    // What was read under the key on the same opening of the database while the table's mark is still
    // `mark`; null otherwise, and then what was read under it before is let go, so that the new read
    // takes its room.
    const Value* find(const QString& key, const std::optional<ChangeMark>& mark) {
        const auto earlier = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) {
            return k.key == key && (!mark || k.mark.opening == mark->opening);
        });
        if (earlier == m_kept.end())
            return nullptr;
        if (mark && earlier->mark == *mark) {
            std::rotate(m_kept.begin(), earlier, earlier + 1);
            return &m_kept.front().value;
        }
        m_kept.erase(earlier);
        return nullptr;
    }

    // Keeps what a read gave under the key, with the mark taken before the read; nothing without one.
    void keep(const QString& key, const std::optional<ChangeMark>& mark, const Value& value) {
        if (!mark)
            return;
        m_kept.insert(m_kept.begin(), Kept{key, *mark, value});
        if (m_kept.size() > m_most)
            m_kept.pop_back();
    }

  private:
    struct Kept {
        QString key;
        ChangeMark mark;
        Value value;
    };
    size_t m_most;
    std::vector<Kept> m_kept;
};

} // namespace db
