/*
 * Keeps many texts in one string with a list of end offsets, looks them up and drops repeats with
 * ASCII letter case aside, and serves them to Qt views. Text i runs from the end before it to its
 * own, so an insertion, replacement or removal changes the characters and then shifts the ends
 * from that place on. The store checks no index itself; the model checks rows before calling it
 * and wraps its changes in the notices that views rely on.
 */
#include "platform/ui/boxes/TextList.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace ui {

TextList::TextList(const QStringList& texts) {
    m_ends.reserve(texts.size());
    for (const QString& t : texts)
        append(t);
}

QStringView TextList::at(qsizetype i) const {
    // With "ab" and "cde" the characters are "abcde" and the ends 2 and 5, so text 1 is three
    // characters from 2. The view points into m_chars and holds only until that string changes.
    const qsizetype from = startOf(i);
    return QStringView(m_chars).mid(from, m_ends[i] - from);
}

void TextList::append(QStringView text) {
    m_chars.append(text);
    m_ends.append(m_chars.size());
}

void TextList::reserve(qsizetype texts, qsizetype chars) {
    m_ends.reserve(m_ends.size() + qMax(texts, 0));
    m_chars.reserve(m_chars.size() + qMax(chars, 0));
}

void TextList::insert(qsizetype i, QStringView text) {
    const qsizetype from = startOf(i);
    m_chars.insert(from, text);
    // The new end starts as that of an empty text, and the loop widens it along with the later
    // ones: ends 2, 5 with three characters put in at 1 become 2, 2, 5 and then 2, 5, 8.
    m_ends.insert(i, from);
    for (qsizetype k = i; k < m_ends.size(); ++k)
        m_ends[k] += text.size();
}

void TextList::replace(qsizetype i, QStringView text) {
    const qsizetype from = startOf(i), old = m_ends[i] - from;
    m_chars.replace(from, old, text.toString());
    for (qsizetype k = i; k < m_ends.size(); ++k)
        m_ends[k] += text.size() - old;
}

void TextList::remove(qsizetype i, qsizetype n) {
    if (n <= 0)
        return;
    // Must be read before the ends go. With ends 2, 5, 9, 10, remove(1, 2) takes 9 - 2 = 7
    // characters and leaves 2, 3. The caller keeps i + n within size().
    const qsizetype from = startOf(i), gone = m_ends[i + n - 1] - from;
    m_chars.remove(from, gone);
    m_ends.remove(i, n);
    for (qsizetype k = i; k < m_ends.size(); ++k)
        m_ends[k] -= gone;
}

namespace {

char16_t folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

bool beginsWith(QStringView text, QStringView start) {
    // Keeps the loop from reading past the end of a shorter text. An empty start matches every
    // text.
    if (text.size() < start.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i)
        if (folded(text[i].unicode()) != folded(start[i].unicode()))
            return false;
    return true;
}

qsizetype TextList::entryFor(QStringView typed) const {
    return ui::entryFor(
        size(), [this](qsizetype i) { return at(i); }, typed);
}

QStringList TextList::toStringList() const {
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out << at(i).toString();
    return out;
}

namespace {

std::uint64_t hashOf(QStringView text) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a over the UTF-16 code units
    // Folds as beginsWith does, so that texts same() finds equal always get equal hashes; the two
    // must change together.
    for (const QChar c : text)
        h = (h ^ folded(c.unicode())) * 1099511628211ull;
    // FNV's low bits depend on the low bits of the text alone, and the repeats are sought by these.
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

void TextList::removeRepeats() {
    const qsizetype n = size();
    if (n < 2)
        return;
    // Each text's hash above its place, sorted: repeats then stand side by side, the first first. The
    // keys are first dealt by their top bits into buckets of a few each and each bucket sorted, so that
    // no step reaches all over a table as a lookup per text would.
    std::vector<std::uint64_t> keys(static_cast<std::size_t>(n)), sorted(keys.size());
    // The shift keeps the low 32 bits of the hash; the place fills the lower half, so places must
    // fit in 32 bits.
    for (qsizetype i = 0; i < n; ++i)
        keys[std::size_t(i)] = hashOf(at(i)) << 32 | std::uint64_t(i);
    // For 100,000 texts, 12,500 has 14 bits: 16,384 buckets of about six keys. At least one bit is
    // needed, as a 64-bit key shifted by 64 is undefined.
    const int bits = std::clamp(int(std::bit_width(std::uint64_t(n) / 8)), 1, 16);
    std::vector<std::uint32_t> starts((std::size_t(1) << bits) + 1, 0);
    // Counted one slot up, so that after the running sums bucket b spans starts[b] to starts[b +
    // 1].
    for (const std::uint64_t k : keys)
        ++starts[(k >> (64 - bits)) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (const std::uint64_t k : keys)
        sorted[next[k >> (64 - bits)]++] = k;
    for (std::size_t b = 0; b + 1 < starts.size(); ++b)
        std::sort(sorted.begin() + starts[b], sorted.begin() + starts[b + 1]);
    // Of texts with one hash, each that equals an earlier one goes; texts that only share the hash stay.
    std::vector<bool> gone(keys.size(), false);
    bool any = false;
    for (std::size_t from = 0; from < sorted.size();) {
        std::size_t to = from + 1;
        while (to < sorted.size() && sorted[to] >> 32 == sorted[from] >> 32)
            ++to;
        for (std::size_t j = from + 1; j < to; ++j) {
            const qsizetype later = qsizetype(quint32(sorted[j]));
            // Sorted places make every i here an earlier text than j. One already gone needs no
            // comparing, as the text it repeats is in the same run.
            for (std::size_t i = from; i < j && !gone[std::size_t(later)]; ++i) {
                const qsizetype earlier = qsizetype(quint32(sorted[i]));
                if (!gone[std::size_t(earlier)] && same(at(earlier), at(later)))
                    gone[std::size_t(later)] = any = true;
            }
        }
        from = to;
    }
    if (!any)
        return;
    // Built aside because at(i) gives views into the characters being replaced.
    TextList kept;
    kept.reserve(n, m_chars.size());
    for (qsizetype i = 0; i < n; ++i)
        if (!gone[std::size_t(i)])
            kept.append(at(i));
    *this = std::move(kept);
}

void TextListModel::setTexts(const TextList& texts) {
    beginResetModel();
    m_texts = texts;
    endResetModel();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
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
    // Qt takes the last row inclusively: three rows at 2 are 2 to 4. The store may change only
    // between the begin and end calls.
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
