#include "windows/selection_lists.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "windows/logic/file_choice.h"
#include "windows/qt_text.h"

namespace zovjak {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentPerLevel = 2;

std::string ItemBytes(const QListWidgetItem* item) {
    return item->data(kPathRole).toByteArray().toStdString();
}

QListWidgetItem* BytesItem(QListWidget* list, const QIcon& icon, const QString& shown,
                           const std::string& bytes) {
    auto* item = new QListWidgetItem(icon, shown, list);
    item->setData(kPathRole, QByteArray::fromStdString(bytes));
    return item;
}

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

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::OpenItem);
}

void FolderList::OpenItem(QListWidgetItem* item) {
    SetPath(ItemBytes(item));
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
    clear();
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(side, side));
    const QIcon open =
        Squared(style()->standardIcon(QStyle::SP_DirOpenIcon), side, devicePixelRatioF());
    const QIcon closed =
        Squared(style()->standardIcon(QStyle::SP_DirIcon), side, devicePixelRatioF());
    const std::vector<std::string> chain = FolderChain(path_);
    QListWidgetItem* current = nullptr;
    int level = 0;
    for (const std::string& folderPath : chain) {
        const size_t cut = folderPath.find_last_of(kScheidingsteken);
        std::string_view name = folderPath;
        if (cut != std::string::npos && folderPath.size() > 1) name.remove_prefix(cut + 1);
        const QString shown = QString(level * kIndentPerLevel, u' ') + FromBytes(name);
        current = BytesItem(this, open, shown, folderPath);
        ++level;
    }
    const std::string prefix = WithSeparator(path_);
    for (const std::string& name : ListSubfolders(path_)) {
        BytesItem(this, closed, QString(level * kIndentPerLevel, u' ') + FromBytes(name),
                  prefix + name);
    }
    setCurrentItem(current);
}

FileList::FileList(std::string_view pattern, QWidget* parent)
    : QListWidget(parent), pattern_(pattern) {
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
    clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const std::string& name : ListFiles(folder, pattern_)) {
        BytesItem(this, icon, FromBytes(name), name);
    }
    setCurrentRow(-1);
    filling_ = false;
}

void FileList::mousePressEvent(QMouseEvent* event) {
    reportedSincePress_ = false;
    QListWidget::mousePressEvent(event);
}

std::string FileList::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? std::string() : ItemBytes(selected.first());
}

}  // namespace zovjak
