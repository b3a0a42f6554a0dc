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
    qsizetype end = 0;
    qsizetype bytes = 0;
    while (end < typed.size() && typed[end] != QLatin1Char('\r') && typed[end] != QLatin1Char('\n')
           && typed[end] != QChar(0)) {
        // A read returns at most so many bytes: a longer name would come back cut, perhaps inside a
        // character, at the next start. Whole characters only, a surrogate pair as one.
        const qsizetype length = typed[end].isHighSurrogate() && end + 1 < typed.size() ? 2 : 1;
        bytes += ToGbk(typed.mid(end, length)).size();
        if (bytes > ProfileFile::kMaxValueBytes)
            break;
        end += length;
    }
    return typed.left(end);
}

} // namespace vx
