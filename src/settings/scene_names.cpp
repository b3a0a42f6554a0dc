// The scene names section of Setting.ini. UI thread only.
#include "settings/scene_names.h"

#include "platform/gbk.h"

namespace vx {

namespace {

const QByteArray kSceneSection = QByteArrayLiteral("---SCENES CONFIG---");

QByteArray SceneKey(int nScene)
{
    return "SN" + QByteArray::number(nScene);
}

} // namespace

QString DefaultSceneName(int nScene)
{
    return QStringLiteral("scene%1").arg(nScene);
}

SceneNames LoadSceneNames(ProfileFile& ini)
{
    SceneNames names;
    for (int n = 1; n <= kSceneCount; ++n) {
        const QByteArray def = DefaultSceneName(n).toLatin1();
        const QByteArray value = ini.readBytes(kSceneSection, SceneKey(n), def);
        if (value != def)
            ini.writeBytes(kSceneSection, SceneKey(n), value);
        names[n - 1] = FromGbk(value);
    }
    return names;
}

void SaveSceneName(ProfileFile& ini, int nScene, const QString& name)
{
    if (nScene < 1 || nScene > kSceneCount)
        return;
    ini.writeBytes(kSceneSection, SceneKey(nScene), ToGbk(name));
}

QString SceneNameFromInput(const QString& typed)
{
    // A read returns at most so many bytes: a longer name would come back cut, perhaps inside a
    // character, at the next start.
    return GbkLineEntry(typed, ProfileFile::kMaxValueBytes);
}

} // namespace vx
