#include "ByteKind.h"

const char16_t* ByteKindName(ByteKind kind)
{
    static constexpr const char16_t* kNames[kByteKinds] = {
        u"absent", u"left-behind", u"good", u"recovered", u"duplicate", u"bad", u"unknown-state", u"empty", u"free",
        u"skipped", u"unexamined",
    };
    return kNames[static_cast<std::size_t>(kind)];
}

bool IsDamage(ByteKind kind)
{
    return kind == ByteKind::Bad || kind == ByteKind::UnknownState || kind == ByteKind::Skipped;
}
