#include "ui/common/qt_atomic_file.h"

#include <QSaveFile>

#include "ui/common/qt_file_chooser.h"

namespace orvix {

bool WriteFileAtomically(const std::filesystem::path& path, const std::function<bool(const ByteSink&)>& content) {
    // Should `content` throw, the destructor removes the temporary file.
    QSaveFile file(NameOf(path));
    // Never fall back to writing the target in place when no temporary file can be made.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a write stopped part way (a full disk, a size limit) reports its short
    // count here: commit() alone does not see it and would rename the stub over the target.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const ByteSink sink = [&file](std::span<const std::uint8_t> bytes) {
        const auto size = static_cast<qint64>(bytes.size());
        return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
    };
    if (!content(sink)) {
        file.cancelWriting();  // removes the temporary file
        return false;
    }
    // Syncs and renames; on failure the temporary file is removed.
    return file.commit();
}

}  // namespace orvix
