// The three protocol tag lists. Constant data; any thread.
#include "matrix/matrix_protocol_tags.h"

#include "settings/input_source_catalog.h"

// Holds the protocol tags of the three matrix types and finds a tag's position among those of one
// type. A position means something only together with its type: 1 is AV_VINET, VGA_JINCAN or
// HDMI_SISO. FindMatrixProtocolTag gets its list from MatrixProtocolTags, so both follow one rule
// for which type has which list.
const std::array<const char*, 40> g_avMatrixTags = {
    kMatrixNotUsedTag, "AV_VINET",  "AV_FWM",      "AV_WEITU",  "AV_EXVID",   "AV_KRAMER",  "AV_CROSSPOINT",
    "AV_AE",           "AV_BAXALL", "AV_JINCAN",   "AV_OTHER",  "AV_SISO",    "AV_AK",      "AV_RA",
    "AV_MK",           "AV_TDWY",   "AV_AOOB",     "AV_YTT",    "AV_TC8800",  "AV_JRD",     "AV_DJY",
    "AV_ADW",          "AV_SITO",   "AV_UJ",       "AV_FTL",    "AV_01CH",    "AV_AD2200",  "AV_USER",
    "AV_AE2",          "AV_TRIB",   "AV_TRICOLOR", "AV_CK",     "AV_BKS1",    "AV_BKS2",    "AV_JINCAN2",
    "AV_CYLSON1",      "AV_CYLSON2", "AV_CYLSON3", "AV_MT",     "AV_ML7800",
};

// The size stands here and in the header, so a new tag changes both. With a size larger than the
// list the array would still compile and end in null pointers, which the search would then walk
// over.
const std::array<const char*, 42> g_vgaMatrixTags = {
    kMatrixNotUsedTag, "VGA_JINCAN",  "VGA_GTC",      "VGA_UJ",      "VGA_OTHER",     "VGA_SISO",
    "VGA_XW",          "VGA_MK",      "VGA_FWM",      "VGA_ZKL",     "VGA_DJY",       "VGA_FTL",
    "VGA_JHY",         "VGA_AOOB",    "VGA_WETU",     "VGA_TRICOLOR", "VGA_AE",       "VGA_USER",
    "VGA_USER2",       "VGA_CROSSPOINT", "VGA_BIRD",  "VGA_HENGTU",  "VGA_BIRD2",     "VGA_WT2",
    "VGA_TRIB",        "VGA_SITO",    "VGA_MOPPLE",   "VGA_01CH",    "VGA_USER3",     "VGA_CK",
    "VGA_BKS1",        "VGA_BKS2",    "VGA_JINCAN2",  "VGA_TOPTRON", "VGA_YC1",       "VGA_BIRD3",
    "VGA_CYLSON1",     "VGA_CYLSON2", "VGA_CYLSON3",  "VGA_AE2",     "VGA_JNL",       "VGA_BKZN",
};

const std::array<const char*, 36> g_hdmiMatrixTags = {
    kMatrixNotUsedTag, "HDMI_SISO",     "HDMI_JXN",     "HDMI_JINCAN",  "HDMI_FWM",          "HDMI_UJ",
    "HDMI_CK",         "HDMI_TRICOLOR", "HDMI_DEMO1",   "HDMI_DEMO2",   "HDMI_DEMO3",        "HDMI_SISO2",
    "HDMI_WT",         "HDMI_JD",       "HDMI_KWQ",     "HDMI_ADD",     "HDMI_AE",           "HDMI_BKS",
    "HDMI_JINCAN2",    "HDMI_BEIYU",    "HDMI_CYLSON1", "HDMI_CYLSON2", "HDMI_CREATEK",      "HDMI_MS",
    "HDMI_CYLSON3",    "HDMI_BOYI",     "HDMI_TRICOLOR_500", "HDMI_X0008M1", "HDMI_FTL",     "HDMI_MK",
    "HDMI_RBQ",        "HDMI_X0404031", "HDMI_BKZN",    "HDMI_SVS",     "HDMI_CYANINFO",     "HDMI_DZR",
};

// The span points into arrays that live as long as the program, so a caller may keep it.
std::span<const char* const> MatrixProtocolTags(uint8_t nType)
{
    if (nType == MATRIX_AV)
        return g_avMatrixTags;
    if (nType == MATRIX_VGA)
        return g_vgaMatrixTags;
    return g_hdmiMatrixTags;
}

int FindMatrixProtocolTag(uint8_t nType, const QString& strTag)
{
    const auto tags = MatrixProtocolTags(nType);
    for (size_t n = 0; n < tags.size(); ++n) {
        if (strTag == QLatin1String(tags[n]))
            return int(n);
    }
    // Negative because 0 is a real hit, the "NotUsed" tag; callers have to test for below zero.
    return -1;
}
