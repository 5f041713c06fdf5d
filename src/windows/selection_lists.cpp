#include "windows/selection_lists.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QtMath>
#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_map>

#include "windows/logic/file_choice.h"
#include "windows/qt_text.h"

namespace zovjak {

namespace {

constexpr int kIndentPerLevel = 2;

// The icon drawn into a square of the given side. The styles' open-folder and closed-folder
// icons do not always come in one size, and rows with icons of two sizes differ in height.
QIcon Squared(const QIcon& icon, int side, qreal ratio) {
    QPixmap square(QSize(side, side) * ratio);
    square.setDevicePixelRatio(ratio);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    icon.paint(&painter, QRect(0, 0, side, side));
    return QIcon(square);
}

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

// Gives every row the height that the style gives the row the view asks about, and the width of
// the widest row. With rows of one size the view asks about one row instead of laying out the
// text of every row.
class RowSizes : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(std::max(size.width(), width));
        return size;
    }

    int width = 0;
};

NameList::NameList(QWidget* parent) : QListWidget(parent), sizes_(new RowSizes(this)) {
    setItemDelegate(sizes_);
    setUniformItemSizes(true);
}

void NameList::ClearRows() {
    clear();
    bytes_.clear();
    widestRow_ = -1;
    widestAdvance_ = 0;
    sizes_->width = 0;
}

void NameList::AppendRows(const QIcon& icon, const QStringList& shown,
                          std::vector<std::string> bytes) {
    // All rows in one insertion, each made without the list: a row made with the list as its
    // parent is looked for among all rows at each of its settings, before it is inserted, which
    // made a fill quadratic; and rows inserted one by one each cost the view its bookkeeping.
    const int first = count();
    addItems(shown);
    bytes_.insert(bytes_.end(), std::make_move_iterator(bytes.begin()),
                  std::make_move_iterator(bytes.end()));
    CharacterAdvances advances(font());
    for (int i = 0; i < shown.size(); ++i) {
        item(first + i)->setIcon(icon);
        const qreal advance = advances.Of(shown[i]);
        if (advance > widestAdvance_) {
            widestAdvance_ = advance;
            widestRow_ = first + i;
        }
    }
    if (widestRow_ < 0) return;
    // The widest row is measured in full, widened by what the font's kerning took off it, so a
    // row whose characters add up to less is no wider.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QSize measured =
        sizes_->QStyledItemDelegate::sizeHint(option, model()->index(widestRow_, 0));
    const qreal laidOut = QFontMetricsF(font()).horizontalAdvance(item(widestRow_)->text());
    sizes_->width = measured.width() + std::max(0, qCeil(widestAdvance_ - laidOut));
}

std::string NameList::Bytes(const QListWidgetItem* item) const {
    return bytes_[static_cast<size_t>(row(item))];
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    std::vector<std::string> roots{std::string(1, kScheidingsteken)};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        if (!QFileInfo(volume.rootPath()).isDir()) continue;
        std::string root = ToBytes(volume.rootPath());
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    std::sort(roots.begin() + 1, roots.end());
    for (const std::string& root : roots) addItem(FromBytes(root), QByteArray::fromStdString(root));
    connect(this, &QComboBox::activated, this, &DriveList::DriveChanged);
}

std::string DriveList::Drive() const { return currentData().toByteArray().toStdString(); }

void DriveList::SetDrive(const std::string& drive) {
    const QSignalBlocker quiet(this);
    int index = findData(QByteArray::fromStdString(drive));
    if (index < 0) {
        addItem(FromBytes(drive), QByteArray::fromStdString(drive));
        index = count() - 1;
    }
    setCurrentIndex(index);
}

FolderList::FolderList(QWidget* parent) : NameList(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::OpenItem);
}

void FolderList::OpenItem(QListWidgetItem* item) {
    SetPath(Bytes(item));
    emit PathChanged();
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    if (currentItem() != nullptr) OpenItem(currentItem());
    event->accept();
}

void FolderList::SetPath(std::string_view folder) {
    const QSignalBlocker quiet(this);
    path_ = WithoutSeparator(folder);
    ClearRows();
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(side, side));
    const QIcon open =
        Squared(style()->standardIcon(QStyle::SP_DirOpenIcon), side, devicePixelRatioF());
    const QIcon closed =
        Squared(style()->standardIcon(QStyle::SP_DirIcon), side, devicePixelRatioF());

    std::vector<std::string> chain = FolderChain(path_);
    QStringList shown;
    for (const std::string& folderPath : chain) {
        const size_t cut = folderPath.find_last_of(kScheidingsteken);
        std::string_view name = folderPath;
        if (cut != std::string::npos && folderPath.size() > 1) name.remove_prefix(cut + 1);
        shown << QString(shown.size() * kIndentPerLevel, u' ') + FromBytes(name);
    }
    const int current = static_cast<int>(chain.size()) - 1;
    AppendRows(open, shown, std::move(chain));

    std::vector<std::string> paths = ListSubfolders(path_);
    const QString indent((current + 1) * kIndentPerLevel, u' ');
    const std::string prefix = WithSeparator(path_);
    shown.clear();
    shown.reserve(static_cast<qsizetype>(paths.size()));
    for (std::string& name : paths) {
        shown << indent + FromBytes(name);
        name.insert(0, prefix);
    }
    AppendRows(closed, shown, std::move(paths));
    setCurrentRow(current);
}

FileList::FileList(std::string_view pattern, QWidget* parent)
    : NameList(parent), pattern_(pattern) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (filling_ || FileName().empty()) return;
        reportedSincePress_ = true;
        emit FileClicked();
    });
    // A click that changed nothing (the file was selected already) is a choice all the same.
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (!reportedSincePress_ && !FileName().empty()) emit FileClicked();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (!FileName().empty()) emit FileDoubleClicked();
    });
}

void FileList::SetFolder(const std::string& folder) {
    filling_ = true;
    ClearRows();
    std::vector<std::string> names = ListFiles(folder, pattern_);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) shown << FromBytes(name);
    AppendRows(style()->standardIcon(QStyle::SP_FileIcon), shown, std::move(names));
    setCurrentRow(-1);
    filling_ = false;
}

void FileList::mousePressEvent(QMouseEvent* event) {
    reportedSincePress_ = false;
    QListWidget::mousePressEvent(event);
}

std::string FileList::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? std::string() : Bytes(selected.first());
}

}  // namespace zovjak
