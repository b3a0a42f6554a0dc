// Storing the operator's chosen logo: the picture's bytes, unchanged, become "Logo.jpg". UI thread
// (it runs from the interface setup's file choice).
#pragma once

#include <QString>

namespace vx {

enum class LogoCopyResult {
    Copied,
    Unreadable, // the chosen file could not be read
    NotPicture, // its contents decode as no picture, whatever its name says
    NotWritten, // the stored logo could not be replaced; it stays as it was
};

// Copies `source` byte for byte to `target` (a BMP stays BMP bytes under the name "Logo.jpg") when
// it decodes as a picture the way DrawPictureFile decodes it. The bytes go to a temporary file
// beside `target` that is then renamed over it, so the stored logo is either the old file or the
// whole new one. `target` is replaced as a directory entry: a symbolic link there becomes a regular
// file and what it pointed to stays untouched; a folder of that name, a read-only logo or a folder
// that takes no new file leave everything as it was and report NotWritten.
LogoCopyResult CopyLogoFile(const QString& source, const QString& target);

} // namespace vx
