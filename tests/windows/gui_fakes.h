#pragma once
// Fakes for the desktop behind the main window, and a folder with inspection files to choose
// from, shared by the window tests and the screenshot tool. Nothing here starts a viewer or
// waits for a person.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/run_view.h"
#include "windows/desktop_services.h"

namespace zovjak::testing {

class FakeLogViewer : public ILogViewer {
public:
    bool Open(const std::string& path) override {
        opened.push_back(path);
        if (whileOpening) whileOpening();
        return result;
    }
    std::vector<std::string> opened;
    bool result = true;
    // Runs inside the check run, at the moment the run hands over the LOG.
    std::function<void()> whileOpening;
};

class FakeHelpOpener : public IHelpOpener {
public:
    std::optional<QString> Open() override {
        ++calls;
        return failure;
    }
    std::optional<QString> failure;
    int calls = 0;
};

class FakeMessageBoxes : public IMessageBoxes {
public:
    struct Box {
        MessageIcon icon;
        QString title;
        QString text;
    };
    void Show(QWidget*, MessageIcon icon, const QString& title, const QString& text) override {
        boxes.push_back(Box{icon, title, text});
        if (whileShowing) whileShowing();
    }
    std::vector<Box> boxes;
    // Runs while a box is shown, as the user would see the window behind it.
    std::function<void()> whileShowing;
};

// A home folder with "inspecties" (the hand-written fixture Wijk12.JAK, a measurement file with
// a lower-case extension and a text file that the pattern leaves out) and an empty "logs".
class ChoiceFolder {
public:
    ChoiceFolder() {
        dir.setAutoRemove(false);
        QDir home(dir.path());
        home.mkpath(QStringLiteral("inspecties"));
        home.mkpath(QStringLiteral("logs"));
        QFile::copy(QStringLiteral(ZOVJAK_FIXTURES "/gui/Wijk12.JAK"), Inspecties("Wijk12.JAK"));
        for (const char* name : {"meting.jkw", "notities.txt"}) {
            QFile file(Inspecties(name));
            file.open(QIODevice::WriteOnly);
        }
    }
    // Removed by the bytes of the names: a test may add a name that is no valid UTF-8, which
    // the temporary folder's own removal cannot delete.
    ~ChoiceFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(QFile::encodeName(dir.path()).toStdString(), ignored);
    }
    QString Home() const { return dir.path(); }
    QString Inspecties(const char* name = "") const {
        return dir.path() + QStringLiteral("/inspecties/") + QLatin1String(name);
    }
    QString Logs() const { return dir.path() + QStringLiteral("/logs"); }

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/zovjak-XXXXXX")};
};

}  // namespace zovjak::testing
