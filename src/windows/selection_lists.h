#pragma once
// The drive, folder and file lists of the selection dialogs. Each reports a choice of the user
// through a signal; setting a list from code does not. Texts are byte strings as the file
// system gives them.
#include <QComboBox>
#include <QListWidget>
#include <string>
#include <string_view>
#include <vector>

namespace zovjak {

// The file-system roots: "/" and the mounted volumes.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    std::string Drive() const;
    // Points the list at a drive; one that is not mounted (any more) is added, so the list
    // always shows what the dialog stored.
    void SetDrive(const std::string& drive);

signals:
    void DriveChanged();
};

class RowSizes;

// A list of names as the file system gives them: each row shows its name decoded and keeps the
// bytes. The rows come in one batch and share one size, that of the widest row, so a folder of
// tens of thousands of names is listed and laid out at once; only a row whose name breaks into
// lines is as tall as its lines.
class NameList : public QListWidget {
    Q_OBJECT
  protected:
    explicit NameList(QWidget* parent);
    void ClearRows();
    // Appends one row per entry of bytes, showing the same entry of shown, with the icon.
    void AppendRows(const QIcon& icon, const QStringList& shown, std::vector<std::string> bytes);
    // The bytes of a row's name.
    std::string Bytes(const QListWidgetItem* item) const;

  private:
    std::vector<std::string> bytes_;  // per row
    RowSizes* sizes_;
};

// The folders from the root down to the current one, then its subfolders. Activating an entry
// (double click or Enter) opens that folder.
class FolderList : public NameList {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // The current folder as a full path; it ends in "/" only when it is the root.
    const std::string& Path() const { return path_; }
    void SetPath(std::string_view folder);

signals:
    void PathChanged();

protected:
    // Enter opens the current entry and goes no further: it does not also press the dialog's
    // button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenItem(QListWidgetItem* item);

    std::string path_;
};

// The files of a folder that match a pattern of ";"-separated masks, regardless of case.
// FileClicked reports a file that the user selects, by mouse or by keys, and a click on the
// file that is already selected: once per click.
class FileList : public NameList {
    Q_OBJECT
public:
    explicit FileList(std::string_view pattern, QWidget* parent = nullptr);
    void SetFolder(const std::string& folder);
    // The selected name without its folder; empty when no file is selected.
    std::string FileName() const;

signals:
    void FileClicked();
    void FileDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::string pattern_;
    bool filling_ = false;
    // Whether the selection changed since the last mouse press, and so was reported already.
    bool reportedSincePress_ = false;
};

}  // namespace zovjak
