#include "windows/row_sizes.h"

#include <QFontMetricsF>
#include <QtMath>
#include <algorithm>
#include <array>
#include <unordered_map>

namespace zovjak {

namespace {

// The sum of the advances of a text's characters, each measured once on its own: the width of
// the text as it is laid out, or a little more where the font kerns pairs closer, at a small
// part of the cost of laying it out.
class CharacterAdvances {
  public:
    explicit CharacterAdvances(const QFont& font) : metrics_(font) {
        for (char16_t c = 0; c < ascii_.size(); ++c) {
            ascii_[c] = metrics_.horizontalAdvance(QChar(c));
        }
    }

    qreal Of(const QString& text) {
        qreal sum = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text[i].unicode();
            if (unit < ascii_.size()) {
                sum += ascii_[unit];
                continue;
            }
            const qsizetype length =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                    ? 2
                    : 1;
            const QString character = text.mid(i, length);
            auto [known, added] = others_.try_emplace(character, 0);
            if (added) known->second = metrics_.horizontalAdvance(character);
            sum += known->second;
            i += length - 1;
        }
        return sum;
    }

  private:
    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_;
    std::unordered_map<QString, qreal> others_;
};

}  // namespace

void RowSizes::Clear() {
    width_ = 0;
    widestRow_ = -1;
    widestAdvance_ = 0;
}

void RowSizes::Append(const QAbstractItemModel& model, int first, const QStringList& shown,
                      const QStyleOptionViewItem& option) {
    CharacterAdvances advances(option.font);
    for (int i = 0; i < shown.size(); ++i) {
        const qreal advance = advances.Of(shown[i]);
        if (advance > widestAdvance_) {
            widestAdvance_ = advance;
            widestRow_ = first + i;
        }
    }
    if (widestRow_ < 0) return;
    // The widest row is measured in full, widened by what the font's kerning took off it, so a
    // row whose characters add up to less is no wider.
    const QModelIndex widest = model.index(widestRow_, 0);
    const QSize measured = QStyledItemDelegate::sizeHint(option, widest);
    const qreal laidOut = QFontMetricsF(option.font).horizontalAdvance(widest.data().toString());
    width_ = measured.width() + std::max(0, qCeil(widestAdvance_ - laidOut));
}

QSize RowSizes::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::max(size.width(), width_));
    return size;
}

}  // namespace zovjak
