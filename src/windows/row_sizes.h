#pragma once
// The sizes of the rows of a list of names. Every row is as wide as the widest row, found by an
// estimate from the advances of the characters and measured in full once, so a folder of tens
// of thousands of names is laid out without laying out the text of each row.
#include <QStringList>
#include <QStyledItemDelegate>
#include <vector>

namespace zovjak {

// Gives every row the width of the widest row. A row of one line has the height that the style
// gives the last such row; a row whose name breaks into lines (at a line feed or a line
// separator, where the style breaks it) the height that the style gives it. While every row
// has one line, all rows have one size, and the view asks about one row instead of every row.
class RowSizes : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Forgets the rows: the list was emptied.
    void Clear();
    // Takes in the rows of the model from `first` on, which show the texts of `shown`, and
    // measures the widest row and the last row of one line so far with the list's item option.
    void Append(const QAbstractItemModel& model, int first, const QStringList& shown,
                const QStyleOptionViewItem& option);
    // Whether all rows have one size: no row has more than one line.
    bool Uniform() const { return multiLineRows_.empty(); }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    bool MultiLine(int row) const;

    int width_ = 0;
    // The widest row so far: its number and the sum of the advances of its widest line.
    int widestRow_ = -1;
    qreal widestAdvance_ = 0;
    // The rows whose text has more than one line, in ascending order.
    std::vector<int> multiLineRows_;
    // The size of a row of one line; invalid while there is none.
    QSize oneLine_;
};

}  // namespace zovjak
