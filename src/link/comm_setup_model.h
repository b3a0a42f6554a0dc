// What the communication setup works with, without its window: the channel values loaded from the
// settings, the combo lists and the entries the stored values select, which controls are enabled,
// what OK copies into the link's ports, the server address box, and the port detection's caption.
// UI thread.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

struct AppSettings;

namespace vx {

class WallLink;

struct CommChannel {
    bool bUse = false;         // check boxes 10047, 10077, 10087, 10096
    bool bAutoConnect = false; // check boxes 10048, 10080, 10089, 10098
    QString strName;           // the stored COM name
    uint32_t nBaudRate = 0;    // the stored baud rate
};

// Which controls stand enabled, and the search status text.
struct CommControlStates {
    std::array<bool, 4> use{};
    std::array<bool, 4> autoConnect{};
    std::array<bool, 4> port{};
    std::array<bool, 4> baud{};
    bool bSearch = false;
    bool bAddress = false;
    bool bStatus = false;
    bool bLocalList = false;
    uint32_t nStatusTextId = 0;
};

// Whether a COM name's device can be opened now; replaceable by tests.
using PortProbe = std::function<bool(const QString& strName)>;
// The probe of the real devices: opened as the link would open them, then closed untouched.
PortProbe DevicePortProbe();

class CommSetupModel {
public:
    static constexpr int kChannels = 4;
    static constexpr int kComNames = 20;

    // COM1 .. COM20, and 2400 .. 115200, as the combos list them.
    static QStringList ComNames();
    static QStringList BaudRates();

    // The four channels from the settings' port section.
    void Load(const AppSettings& settings);
    CommControlStates States(bool bNetwork) const;
    // What a channel's COM combo lists: COM1 .. COM20, then the stored name when it is none of them
    // (a device path, another spelling), so the operator sees the configured port and OK keeps it.
    QStringList ComEntries(int nChannel) const;
    // The entry of the channel's list that its stored value selects (whole text), -1 for none.
    int ComIndex(int nChannel) const;
    int BaudIndex(int nChannel) const;

    // OK: each channel's flags, name and rate into the link's port. A combo without a selection
    // (nullopt) keeps the channel's stored value, so a rate the list lacks survives.
    void Apply(WallLink& link, const std::array<std::optional<QString>, kChannels>& comTexts,
               const std::array<std::optional<QString>, kChannels>& baudTexts) const;

    std::array<CommChannel, kChannels> m_channels;
};

// The four numbers of a stored server address for the address box; nullopt (an empty box) unless the
// text is four decimal numbers 0..255 joined by dots, none with a leading zero.
std::optional<std::array<int, 4>> ServerAddressFields(const QString& strAddress);

// The caption after a detection: the caption, " (", " COMn" for every name the probe opens of
// COM1 .. COM20, UI text 40048 when none, then " )".
QString DetectPortsCaption(const QString& strCaption, const PortProbe& probe);

} // namespace vx
