#include "interop/textdecoding.h"

#include "storage/codepage.h"

#include <QStringDecoder>

namespace textdecoding {

bool isUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decode(const QByteArray &bytes, const QByteArray &charset) {
    const QByteArray name = charset.trimmed().toLower();
    if (name == "windows-1252" || name == "cp1252" || name == "x-cp1252")
        return codepage::decode(bytes);
    if (!name.isEmpty() && name != "utf-8" && name != "utf8") {
        QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
        if (decoder.isValid()) {
            const QString text = decoder.decode(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    if (isUtf8(bytes))
        return QString::fromUtf8(bytes);
    return codepage::decode(bytes);
}

} // namespace textdecoding
