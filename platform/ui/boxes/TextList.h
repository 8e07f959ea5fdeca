#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ui {

// Texts held as one string and where each ends, not as a string object each: a hundred thousand payee
// names are read into two blocks, shared by every list that shows them (copied only when one of them
// changes) and freed as two.
class TextList {
  public:
    TextList() = default;
    TextList(const QStringList& texts);

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    QStringView at(qsizetype i) const;
    void append(QStringView text);
    // Room for `texts` texts more of `chars` characters in all, so that a list read whole is placed
    // once instead of moved as it grows.
    void reserve(qsizetype texts, qsizetype chars);
    void insert(qsizetype i, QStringView text);
    void replace(qsizetype i, QStringView text);
    void remove(qsizetype i, qsizetype n);
    QStringList toStringList() const;
    // Leaves each text once as the database compares text, the same characters with ASCII letter
    // case aside (COLLATE NOCASE): the first of them stays where it stood, the later ones go.
    void removeRepeats();
    // The text a typed text stands for: the first that is the typed text whole (ASCII letter case
    // aside), else the first that begins with it (see beginsWith); -1 for none.
    qsizetype entryFor(QStringView typed) const;

  private:
    qsizetype startOf(qsizetype i) const { return i == 0 ? 0 : m_ends[i - 1]; }
    QString m_chars;
    QList<qsizetype> m_ends;
};

// Whether `text` begins with `start`, ASCII letter case aside, as the database compares names.
bool beginsWith(QStringView text, QStringView start);
// Of `count` texts, `textAt(i)` the i-th, the one a typed text stands for, as TextList::entryFor.
template <class TextAt> qsizetype entryFor(qsizetype count, TextAt textAt, QStringView typed) {
    qsizetype first = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const auto text = textAt(i);
        if (!beginsWith(text, typed))
            continue;
        if (QStringView(text).size() == typed.size())
            return i; // a whole stored name wins over a longer one that begins with it
        if (first < 0)
            first = i;
    }
    return first;
}

// A list model over a TextList: what an entry list shows when it may hold very many entries. Entries
// can be added, changed and removed as in any list model (a save adds its new name to the list).
class TextListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    void setTexts(const TextList& texts);
    const TextList& texts() const { return m_texts; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  private:
    TextList m_texts;
};

} // namespace ui
