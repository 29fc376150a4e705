// The names that the text listing of action programs prints for item signs: the lists' header
// names and the keywords. The table names several signs differently from the event trees'
// descriptors, since its reader is the listing.
#pragma once

struct CSignInfo {
    int code;
    const char* name;
    int flag;
};

// The listing's name of the sign, or null for a sign the table has no row for.
const char* FindSignName(int code);
