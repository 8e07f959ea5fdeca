/*
 * Keeps many texts in one string, with the end offset of each in a second array, so a text is read
 * as a slice and an edit shifts the ends after it. On top of this lie a hash index that appends a
 * text only when the list has no equal one, letter case of A to Z aside, and an item model that
 * shows and edits its own list. The index stores positions in the list, so while it is in use the
 * list should grow only through it.
 */
#include "platform/ui/TextList.h"

#include <cstdint>

namespace ui {

TextList::TextList(const QStringList& texts) {
    m_ends.reserve(texts.size());
    for (const QString& t : texts)
        append(t);
}

// The view points into the shared characters, so it must not be kept across a change to the list.
QStringView TextList::at(qsizetype i) const {
    const qsizetype from = startOf(i);
    return QStringView(m_chars).mid(from, m_ends[i] - from);
}

void TextList::append(QStringView text) {
    m_chars.append(text);
    m_ends.append(m_chars.size());
}

void TextList::insert(qsizetype i, QStringView text) {
    const qsizetype from = startOf(i);
    m_chars.insert(from, text);
    // The new entry begins as an empty text at its start, so the loop adds the length to it and to
    // the later ends alike: "ab", "cde" with ends 2, 5 and "xy" put in at 1 give 2, 2, 5, then 2,
    // 4, 7.
    m_ends.insert(i, from);
    for (qsizetype k = i; k < m_ends.size(); ++k)
        m_ends[k] += text.size();
}

void TextList::replace(qsizetype i, QStringView text) {
    const qsizetype from = startOf(i), old = m_ends[i] - from;
    m_chars.replace(from, old, text.toString());
    // The difference is signed: a shorter text moves the ends back.
    for (qsizetype k = i; k < m_ends.size(); ++k)
        m_ends[k] += text.size() - old;
}

void TextList::remove(qsizetype i, qsizetype n) {
    if (n <= 0)
        return;
    // Read before the ends are erased; i + n must not exceed the size, which is not checked here.
    const qsizetype from = startOf(i), gone = m_ends[i + n - 1] - from;
    m_chars.remove(from, gone);
    m_ends.remove(i, n);
    for (qsizetype k = i; k < m_ends.size(); ++k)
        m_ends[k] -= gone;
}

namespace {

// Only A to Z fold; other letters compare exactly.
char16_t folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

bool beginsWith(QStringView text, QStringView start) {
    if (text.size() < start.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i)
        if (folded(text[i].unicode()) != folded(start[i].unicode()))
            return false;
    return true;
}

// A linear search; an empty start matches the first text, and -1 means none.
qsizetype TextList::firstBeginningWith(QStringView start) const {
    for (qsizetype i = 0; i < size(); ++i)
        if (beginsWith(at(i), start))
            return i;
    return -1;
}

QStringList TextList::toStringList() const {
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out << at(i).toString();
    return out;
}

namespace {

// Hashes folded characters, because texts that same() calls equal must get equal hashes.
std::uint64_t hashOf(QStringView text) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a over the UTF-16 code units
    for (const QChar c : text)
        h = (h ^ folded(c.unicode())) * 1099511628211ull;
    // FNV's low bits depend on the low bits of the text alone; the table takes its place from them.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

bool same(QStringView a, QStringView b) {
    return a.size() == b.size() && beginsWith(a, b);
}

} // namespace

TextsOnce::TextsOnce(TextList& list) : m_list(list) {
    grow();
}

bool TextsOnce::append(QStringView text) {
    // At least half the slots stay empty, so the probe below always ends: with 64 slots, the table
    // doubles when the list already holds 32 texts.
    if (std::size_t(m_list.size() + 1) * 2 > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    const quint32 h = quint32(hashOf(text));
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        const std::uint64_t slot = m_slots[i];
        if (slot == 0) {
            m_list.append(text);
            // The upper half holds the hash, the lower the position plus one, so a used slot is
            // never 0 even when the hash is.
            m_slots[i] = std::uint64_t(h) << 32 | quint32(m_list.size());
            return true;
        }
        // Different texts can share a hash, so the text itself decides; the spelling that came
        // first stays.
        if (quint32(slot >> 32) == h && same(m_list.at(quint32(slot) - 1), text))
            return false;
    }
}

void TextsOnce::grow() {
    // The size stays a power of two, as the mask requires.
    std::size_t size = 64;
    while (size < std::size_t(m_list.size() + 1) * 2)
        size *= 2;
    std::vector<std::uint64_t> table(size, 0);
    const std::size_t mask = size - 1;
    const auto place = [&table, mask](std::uint64_t slot) {
        std::size_t i = std::size_t(slot >> 32) & mask;
        while (table[i] != 0)
            i = (i + 1) & mask;
        table[i] = slot;
    };
    if (m_slots.empty()) {
        // The texts the list held before are indexed as they stand (a repeat among them stays).
        for (qsizetype k = 0; k < m_list.size(); ++k)
            place(std::uint64_t(quint32(hashOf(m_list.at(k)))) << 32 | quint32(k + 1));
    } else {
        // The stored hash is enough to place a slot again, without reading the texts.
        for (const std::uint64_t slot : m_slots)
            if (slot != 0)
                place(slot);
    }
    m_slots = std::move(table);
}

void TextListModel::setTexts(const TextList& texts) {
    beginResetModel();
    m_texts = texts;
    endResetModel();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: rows have no children.
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_texts.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_texts.at(index.row()).toString();
}

bool TextListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= m_texts.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_texts.replace(index.row(), value.toString());
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool TextListModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > m_texts.size() || count < 1)
        return false;
    // The last row announced is inclusive: 3 rows at 2 are 2 to 4. The list may change only after
    // this call, as views rely on the order.
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_texts.insert(row, QStringView());
    endInsertRows();
    return true;
}

bool TextListModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_texts.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_texts.remove(row, count);
    endRemoveRows();
    return true;
}

} // namespace ui
