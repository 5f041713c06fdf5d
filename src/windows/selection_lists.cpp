#include "windows/selection_lists.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <iterator>

#include "windows/logic/file_choice.h"
#include "windows/qt_text.h"
#include "windows/row_sizes.h"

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

}  // namespace

NameList::NameList(QWidget* parent) : QListWidget(parent), sizes_(new RowSizes(this)) {
    setItemDelegate(sizes_);
    setUniformItemSizes(true);
}

void NameList::ClearRows() {
    clear();
    bytes_.clear();
    sizes_->Clear();
    setUniformItemSizes(true);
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
    for (int i = 0; i < shown.size(); ++i) item(first + i)->setIcon(icon);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    sizes_->Append(*model(), first, shown, option);
    // Rows of one size are laid out without asking about each; where a name has more than one
    // line, the view asks about each row, and a row of one line gets the size measured once.
    setUniformItemSizes(sizes_->Uniform());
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
