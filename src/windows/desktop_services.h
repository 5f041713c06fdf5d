#pragma once
// The desktop behind small interfaces: the LOG viewer, the help opener and the message boxes.
// Each has one real implementation here; the tests put fakes in their place, so no test starts
// a viewer or waits on a message box.
#include <QString>
#include <optional>

#include "core/run_view.h"

class QWidget;

namespace zovjak {

// The application's title: the title of the message boxes that are not the run's own.
inline const QString kAppTitle = QStringLiteral("ZOVJAKControle");
// The help file, looked for in the program's own folder.
inline const QString kHelpFile = QStringLiteral("ZOVJAKControle.hlp");

// Opens the LOG with the desktop's default handler for its file type; no shell is involved and
// no command line is built from the path.
class DesktopLogViewer : public ILogViewer {
public:
    bool Open(const std::string& path) override;
};

class IHelpOpener {
public:
    virtual ~IHelpOpener() = default;
    // Asks the desktop to open the help file; the description of the failure when that is not
    // possible, nothing otherwise.
    virtual std::optional<QString> Open() = 0;
};

// Opens the help file of a folder (the program's own, as a rule) with the desktop's handler.
class DesktopHelpOpener : public IHelpOpener {
public:
    explicit DesktopHelpOpener(QString folder) : folder_(std::move(folder)) {}
    std::optional<QString> Open() override;

private:
    QString folder_;
};

enum class MessageIcon { kNone, kInformation, kWarning, kCritical };

class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    // A modal box with one OK button; returns when the user has closed it.
    virtual void Show(QWidget* parent, MessageIcon icon, const QString& title,
                      const QString& text) = 0;
};

class QtMessageBoxes : public IMessageBoxes {
public:
    void Show(QWidget* parent, MessageIcon icon, const QString& title,
              const QString& text) override;
};

}  // namespace zovjak
