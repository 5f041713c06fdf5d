#include "windows/row_sizes.h"

#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>
#include <array>
#include <unordered_map>

namespace zovjak {

namespace {

// Where the style's item delegate starts a new line: at a line feed (which it turns into a line
// separator) and at a line separator. A paragraph separator it shows within the line.
bool IsLineBreak(char16_t unit) { return unit == u'\n' || unit == QChar::LineSeparator; }

// The advance of a text's widest line and whether the text has more than one line.
struct TextAdvance {
    qreal widestLine = 0;
    bool breaks = false;
};

// The sum of the advances of the characters of a text's widest line, each measured once on its
// own: the width of the line as it is laid out, or a little more where the font kerns pairs
// closer, at a small part of the cost of laying it out.
class CharacterAdvances {
  public:
    explicit CharacterAdvances(const QFont& font) : metrics_(font) {
        for (char16_t c = 0; c < ascii_.size(); ++c) {
            ascii_[c] = metrics_.horizontalAdvance(QChar(c));
        }
    }

    TextAdvance Of(const QString& text) {
        TextAdvance result;
        qreal line = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text[i].unicode();
            if (IsLineBreak(unit)) {
                result.widestLine = std::max(result.widestLine, line);
                result.breaks = true;
                line = 0;
                continue;
            }
            if (unit < ascii_.size()) {
                line += ascii_[unit];
                continue;
            }
            const qsizetype length =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                    ? 2
                    : 1;
            const QString character = text.mid(i, length);
            auto [known, added] = others_.try_emplace(character, 0);
            if (added) known->second = metrics_.horizontalAdvance(character);
            line += known->second;
            i += length - 1;
        }
        result.widestLine = std::max(result.widestLine, line);
        return result;
    }

  private:
    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_;
    std::unordered_map<QString, qreal> others_;
};

// The width of a text's widest line as it is laid out.
qreal WidestLineLaidOut(const QFontMetricsF& metrics, const QString& text) {
    qreal widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsLineBreak(text[i].unicode())) continue;
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, i - start)));
        start = i + 1;
    }
    return widest;
}

}  // namespace

void RowSizes::Clear() {
    width_ = 0;
    widestRow_ = -1;
    widestAdvance_ = 0;
    multiLineRows_.clear();
    oneLine_ = QSize();
}

void RowSizes::Append(const QAbstractItemModel& model, int first, const QStringList& shown,
                      const QStyleOptionViewItem& option) {
    CharacterAdvances advances(option.font);
    for (int i = 0; i < shown.size(); ++i) {
        const TextAdvance advance = advances.Of(shown[i]);
        if (advance.breaks) multiLineRows_.push_back(first + i);
        if (advance.widestLine > widestAdvance_) {
            widestAdvance_ = advance.widestLine;
            widestRow_ = first + i;
        }
    }
    if (widestRow_ < 0) return;
    // The widest row is measured in full, widened by what the font's kerning took off it, so a
    // row whose characters add up to less is no wider.
    const QModelIndex widest = model.index(widestRow_, 0);
    const QSize measured = QStyledItemDelegate::sizeHint(option, widest);
    const qreal laidOut = WidestLineLaidOut(QFontMetricsF(option.font), widest.data().toString());
    width_ = measured.width() + std::max(0, qCeil(widestAdvance_ - laidOut));
    // The last row of one line, the row whose size a view gives all rows when they are of one
    // size: so a row of one line is as tall whether or not other rows have more lines.
    int last = first + static_cast<int>(shown.size()) - 1;
    while (last >= 0 && MultiLine(last)) --last;
    oneLine_ = last < 0 ? QSize() : QStyledItemDelegate::sizeHint(option, model.index(last, 0));
}

bool RowSizes::MultiLine(int row) const {
    return std::binary_search(multiLineRows_.begin(), multiLineRows_.end(), row);
}

QSize RowSizes::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = oneLine_.isValid() && !MultiLine(index.row())
                     ? oneLine_
                     : QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::max(size.width(), width_));
    return size;
}

}  // namespace zovjak
