// The password digest: MD5 as upper-case hex and the iterated digest that the password slots and
// the restart token store in place of clear texts. Pure functions; safe on any thread.
#pragma once

#include <QString>

// MD5 of the GBK bytes of `text`, as 32 upper-case hex digits.
QString Md5Hex(const QString& text);

// Md5Hex of `text`, then `rounds` times: the digest of itself followed by the digests of its first
// 8, 16, 24 and 32 characters. No rounds for 0 or less.
QString DigestText(const QString& text, int rounds);
