// The protocol tag lists: their exact order (stored files and the matrix forms depend on it) and
// the lookup that keeps each family to its own list.
#include "matrix/matrix_protocol_tags.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Pins the tag tables and the search in them. MatrixProtocolTags picks a list by type, and
// FindMatrixProtocolTag gives the position of a tag in that list or -1. Each list is joined into
// one text, so a tag that is missing, extra or moved fails a single comparison. The positions
// checked in the second test rest on that same order.
QString Joined(std::span<const char* const> tags)
{
    QStringList list;
    for (const char* tag : tags)
        list << QLatin1String(tag);
    return list.join(u' ');
}

TEST(MatrixProtocolTags, EachListHoldsItsTagsInTheStoredOrderNotUsedFirst)
{
    struct Case {
        uint8_t type;
        size_t size;
        const char* tags;
    };
    const Case cases[] = {
        {1, 40,
         "NotUsed AV_VINET AV_FWM AV_WEITU AV_EXVID AV_KRAMER AV_CROSSPOINT AV_AE AV_BAXALL AV_JINCAN AV_OTHER "
         "AV_SISO AV_AK AV_RA AV_MK AV_TDWY AV_AOOB AV_YTT AV_TC8800 AV_JRD AV_DJY AV_ADW AV_SITO AV_UJ AV_FTL "
         "AV_01CH AV_AD2200 AV_USER AV_AE2 AV_TRIB AV_TRICOLOR AV_CK AV_BKS1 AV_BKS2 AV_JINCAN2 AV_CYLSON1 "
         "AV_CYLSON2 AV_CYLSON3 AV_MT AV_ML7800"},
        {2, 42,
         "NotUsed VGA_JINCAN VGA_GTC VGA_UJ VGA_OTHER VGA_SISO VGA_XW VGA_MK VGA_FWM VGA_ZKL VGA_DJY VGA_FTL "
         "VGA_JHY VGA_AOOB VGA_WETU VGA_TRICOLOR VGA_AE VGA_USER VGA_USER2 VGA_CROSSPOINT VGA_BIRD VGA_HENGTU "
         "VGA_BIRD2 VGA_WT2 VGA_TRIB VGA_SITO VGA_MOPPLE VGA_01CH VGA_USER3 VGA_CK VGA_BKS1 VGA_BKS2 "
         "VGA_JINCAN2 VGA_TOPTRON VGA_YC1 VGA_BIRD3 VGA_CYLSON1 VGA_CYLSON2 VGA_CYLSON3 VGA_AE2 VGA_JNL VGA_BKZN"},
        {3, 36,
         "NotUsed HDMI_SISO HDMI_JXN HDMI_JINCAN HDMI_FWM HDMI_UJ HDMI_CK HDMI_TRICOLOR HDMI_DEMO1 HDMI_DEMO2 "
         "HDMI_DEMO3 HDMI_SISO2 HDMI_WT HDMI_JD HDMI_KWQ HDMI_ADD HDMI_AE HDMI_BKS HDMI_JINCAN2 HDMI_BEIYU "
         "HDMI_CYLSON1 HDMI_CYLSON2 HDMI_CREATEK HDMI_MS HDMI_CYLSON3 HDMI_BOYI HDMI_TRICOLOR_500 "
         "HDMI_X0008M1 HDMI_FTL HDMI_MK HDMI_RBQ HDMI_X0404031 HDMI_BKZN HDMI_SVS HDMI_CYANINFO HDMI_DZR"},
    };
    for (const Case& c : cases) {
        // The span views the table itself, which lets the last checks compare addresses.
        const auto tags = MatrixProtocolTags(c.type);
        EXPECT_EQ(tags.size(), c.size) << int(c.type);
        EXPECT_EQ(Joined(tags), QLatin1String(c.tags)) << int(c.type);
        EXPECT_STREQ(tags[0], "NotUsed");
    }
    // The settings records put every type beyond VGA on the HDMI matrix; the lists go the same way.
    EXPECT_EQ(MatrixProtocolTags(0).data(), g_hdmiMatrixTags.data());
    // Comparing data() shows that both types get the very same table as HDMI, not a list that
    // merely has equal contents.
    EXPECT_EQ(MatrixProtocolTags(7).data(), g_hdmiMatrixTags.data());
}

TEST(MatrixProtocolTags, ATagIsFoundOnlyInItsOwnListByItsExactText)
{
    struct Case {
        uint8_t type;
        const char* tag;
        int position;
    };
    // NotUsed is at 0 in each list, so the last of the 40 AV tags is at 39, the last of 42 VGA
    // tags at 41 and the last of 36 HDMI tags at 35. A match needs the whole text: another letter
    // case, a trailing blank or an empty text gives -1, as does a tag that exists only in another
    // family.
    const Case cases[] = {
        {1, "NotUsed", 0},   {2, "NotUsed", 0},   {3, "NotUsed", 0},
        {1, "AV_VINET", 1},  {1, "AV_ML7800", 39}, {2, "VGA_BKZN", 41}, {3, "HDMI_DZR", 35},
        {1, "VGA_MK", -1},   {3, "VGA_MK", -1},    {2, "AV_MK", -1},    // another family's tag
        {1, "av_mk", -1},    {1, "AV_MK ", -1},    {1, "notused", -1},  {1, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindMatrixProtocolTag(c.type, QString::fromLatin1(c.tag)), c.position) << int(c.type) << " " << c.tag;
}

} // namespace
