// The scene names of the scenes page: the "---SCENES CONFIG---" section of Setting.ini, which only
// that page reads and writes. Pure functions on an opened file; UI thread only.
#pragma once

#include "platform/profile_file.h"

#include <QString>
#include <array>

namespace vx {

inline constexpr int kSceneCount = 20;
using SceneNames = std::array<QString, kSceneCount>;

// "scene1" .. "scene20": the name of scene n when its key is missing.
QString DefaultSceneName(int nScene);

// The names of scenes 1..20 (elements 0..19). A key whose value differs from its default is written
// back as read; a missing key is not created, so loading never fills the section with defaults.
// Names keep their bytes as they are in the file.
SceneNames LoadSceneNames(ProfileFile& ini);

// Writes the name of scene n (1..20) to its key; an empty name is stored as an empty value.
void SaveSceneName(ProfileFile& ini, int nScene, const QString& name);

// A typed name as the file can hold it: cut at its first line break or NUL, where the file would
// end the value anyway, without what GBK cannot hold, and to the whole characters that fit the
// longest value a read returns.
QString SceneNameFromInput(const QString& typed);

} // namespace vx
