#pragma once
// The sizes of the rows of a list of names. Every row is as wide as the widest row, found by an
// estimate from the advances of the characters and measured in full once, so a folder of tens
// of thousands of names is laid out without laying out the text of each row.
#include <QStringList>
#include <QStyledItemDelegate>

namespace zovjak {

// Gives every row the height that the style gives the row the view asks about, and the width of
// the widest row. With rows of one size the view asks about one row instead of laying out the
// text of every row.
class RowSizes : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Forgets the rows: the list was emptied.
    void Clear();
    // Takes in the rows of the model from `first` on, which show the texts of `shown`, and
    // measures the widest row so far with the list's item option.
    void Append(const QAbstractItemModel& model, int first, const QStringList& shown,
                const QStyleOptionViewItem& option);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int width_ = 0;
    // The widest row so far: its number and the sum of the advances of its characters.
    int widestRow_ = -1;
    qreal widestAdvance_ = 0;
};

}  // namespace zovjak
