#pragma once
// Texts between the core and the toolkit. The core keeps paths and texts as the bytes the file
// system and the files hold; the windows show them decoded the way file names are decoded.
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace zovjak {

inline QString FromBytes(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

inline std::string ToBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

}  // namespace zovjak
