// The communication setup's model. UI thread.
#include "link/comm_setup_model.h"

#include "i18n/ui_text.h"
#include "link/wall_link.h"
#include "platform/serial_device.h"
#include "res/string_ids.h"
#include "settings/app_settings.h"
#include "settings/decimal_text.h"

namespace vx {

namespace {

// The order here is the order of the rate combo, and BaudIndex returns positions in it.
constexpr std::array<int, 7> kBaudRates = {2400, 4800, 9600, 14400, 19200, 38400, 115200};

} // namespace

PortProbe DevicePortProbe()
{
    // Nothing is cached: each call of the returned function probes the device again.
    return [](const QString& strName) { return SerialDevice::Probe(strName); };
}

QStringList CommSetupModel::ComNames()
{
    QStringList names;
    for (int n = 1; n <= kComNames; ++n)
        names << QStringLiteral("COM%1").arg(n);
    return names;
}

QStringList CommSetupModel::BaudRates()
{
    QStringList rates;
    for (int rate : kBaudRates)
        rates << QString::number(rate);
    return rates;
}

// Any nonzero number in the enable and connect texts counts as set. The name is taken as stored,
// even when ComNames lacks it.
void CommSetupModel::Load(const AppSettings& settings)
{
    for (int n = 0; n < kChannels; ++n) {
        const PortSettings& port = settings.m_ports[n];
        CommChannel& channel = m_channels[n];
        channel.bUse = DecimalTextToInt(port.m_strEnable) != 0;
        channel.bAutoConnect = DecimalTextToInt(port.m_strConn) != 0;
        channel.strName = port.m_strName;
        channel.nBaudRate = uint32_t(DecimalTextToInt(port.m_strBaudRate));
    }
}

CommControlStates CommSetupModel::States(bool bNetwork) const
{
    // The states start out all false, so in network mode skipping a channel is enough to disable
    // its controls.
    CommControlStates states;
    for (int n = 0; n < kChannels; ++n) {
        if (bNetwork)
            continue; // every channel control disabled
        const bool bUsed = m_channels[n].bUse;
        states.use[n] = true;
        states.autoConnect[n] = bUsed;
        states.port[n] = bUsed;
        // The wall port's rate is not changed here.
        states.baud[n] = n != 0 && bUsed;
    }
    states.bSearch = states.bAddress = states.bStatus = states.bLocalList = bNetwork;
    states.nStatusTextId = bNetwork ? 40129 : 40130;
    return states;
}

QStringList CommSetupModel::ComEntries(int nChannel) const
{
    QStringList entries = ComNames();
    const QString& strName = m_channels[nChannel].strName;
    // The comparison is case-sensitive, so a stored "com3" becomes a 21st entry at index 20, while
    // "COM3" selects index 2. An empty name adds no entry, and ComIndex then gives -1.
    if (!strName.isEmpty() && !entries.contains(strName))
        entries << strName;
    return entries;
}

int CommSetupModel::ComIndex(int nChannel) const
{
    // The index fits a combo only if it was filled from ComEntries for the same channel and stored
    // name.
    return int(ComEntries(nChannel).indexOf(m_channels[nChannel].strName));
}

int CommSetupModel::BaudIndex(int nChannel) const
{
    // Compared as whole text: 9600 gives 2, while 57600 is not listed and gives -1.
    return int(BaudRates().indexOf(QString::number(m_channels[nChannel].nBaudRate)));
}

void CommSetupModel::Apply(WallLink& link, const std::array<std::optional<QString>, kChannels>& comTexts,
                           const std::array<std::optional<QString>, kChannels>& baudTexts) const
{
    for (int n = 0; n < kChannels; ++n) {
        const CommChannel& channel = m_channels[n];
        CSerialPort& port = link.m_ports[n];
        port.m_bEnable = channel.bUse;
        port.m_bAutoConnect = channel.bAutoConnect;
        // Only a missing value falls back to the stored name; a text that is present but empty
        // replaces it.
        port.m_strPortName = comTexts[n] ? *comTexts[n] : channel.strName;
        port.m_nBaudRate = baudTexts[n] ? DecimalTextToInt(*baudTexts[n]) : int(channel.nBaudRate);
    }
}

std::optional<std::array<int, 4>> ServerAddressFields(const QString& strAddress)
{
    // Empty parts are kept by the split, so "1..2.3" still yields four parts and is refused below
    // for its empty one.
    const QStringList parts = strAddress.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> fields{};
    for (int n = 0; n < 4; ++n) {
        const QString& part = parts[n];
        // A leading zero makes the connection read the part as octal: the box cannot show that.
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == QLatin1Char('0')))
            return std::nullopt;
        // Digits are checked before toInt, which would also accept a sign such as "+5". With at
        // most three digits the number cannot exceed 999, so it cannot overflow.
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        fields[n] = part.toInt();
        if (fields[n] > 255)
            return std::nullopt;
    }
    return fields;
}

// Pass the bare caption each time, since the list is appended to whatever comes in. "Ports" with
// COM1 and COM3 opening gives "Ports ( COM1 COM3 )". An empty probe counts as no port found.
QString DetectPortsCaption(const QString& strCaption, const PortProbe& probe)
{
    QString caption = strCaption + QStringLiteral(" (");
    bool bAny = false;
    for (const QString& name : CommSetupModel::ComNames()) {
        if (probe && probe(name)) {
            caption += QStringLiteral(" ") + name;
            bAny = true;
        }
    }
    if (!bAny)
        caption += GetUiText(IDS_NO_SERIAL_PORT);
    return caption + QStringLiteral(" )");
}

} // namespace vx
