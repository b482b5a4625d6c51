#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace tolve {

// What the story checker reports about one line. Notes inform; warnings and
// errors are findings an author should look at.
enum class FindingLevel { Note, Warning, Error };

struct Finding final {
    qint64 line = 0;
    FindingLevel level = FindingLevel::Warning;
    // A stable name of the kind of finding, for scripts that filter them.
    QString code;
    QString message;
};

using FindingSink = std::function<void(const Finding&)>;

inline QStringView levelName(FindingLevel level)
{
    switch (level) {
    case FindingLevel::Note:
        return u"note";
    case FindingLevel::Warning:
        return u"warning";
    case FindingLevel::Error:
        return u"error";
    }
    return u"note";
}

} // namespace tolve
