// Replacing a stored file as a whole (Setting.ini, Logo.jpg), so that a failed or interrupted write
// never leaves a part of the new content in place. Runs on the caller's thread (the UI thread); it
// keeps no state between calls but a counter for the temporary names.
#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

enum class LinkHandling {
    // A symbolic link stays, and the file it points to receives the new bytes (Setting.ini).
    ReplaceTarget,
    // The name itself becomes a new regular file; whatever a link there pointed to stays as it
    // was (the logo: a chosen picture never lands in some other file).
    ReplaceLink,
};

// Gives `path` exactly `bytes`: a temporary file "<name>.tmp-<pid>-<n>" beside it, flushed to disk
// and renamed over it, so the name holds the old content or the whole new one. False, with the old
// file untouched and no temporary file left behind, when that cannot be done: the file or its
// folder carries no write permission (judged by the mode bits as well, so even for root), the name
// is a folder, the disk is full or the file-size limit is reached. With ReplaceTarget, a writable
// file in a folder that takes no new file is rewritten in place, once it is sure the new bytes fit.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, LinkHandling links);

// Removes what a replace of `path` left when its process was killed half-way: the regular files
// beside it named "<name>.tmp-" followed by digits, optionally "-" and digits again, whose process
// (the first digits) no longer runs. Nothing else is touched. Returns how many it removed.
int RemoveStaleTemporaries(const QString& path);

} // namespace vx
