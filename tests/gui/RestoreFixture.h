#pragma once

#include <support/RecordBuilder.h>

#include <filesystem>

// A file to restore and the two older backups it is restored from. LINE3 holds BOX A, a damaged
// LID and TRAY. OLDER1 (the older) holds LID intact and SPARE; OLDER2 (the newer) holds BOX A and
// CLAMP: SPARE and CLAMP are only in older backups.
struct RestoreFixture
{
    RecordBuilder boxA = RecordBuilder(u"BOX A").BodyOfSize(40);
    RecordBuilder lid = RecordBuilder(u"LID").BodyOfSize(30, 0x11);
    RecordBuilder tray = RecordBuilder(u"TRAY").BodyOfSize(64, 0x22);
    RecordBuilder spare = RecordBuilder(u"SPARE").BodyOfSize(20, 0x33);
    RecordBuilder clamp = RecordBuilder(u"CLAMP").BodyOfSize(24, 0x44);

    // line3.pgs, older1.pgs and older2.pgs in `folder`, older1.pgs written a day before older2.pgs.
    void WriteTo(const std::filesystem::path& folder) const;
};
