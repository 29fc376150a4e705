/*
 * Keeps the view's copy of a line comment's text in step with its node.
 */
#include "CLineComment.h"

#include "zvfileio/zvfileio.h"

CLineComment::CLineComment(stobject* node)
    : CEventItem(node, true), m_strText(KeepText(zvf_get_prop_str(node))) {}

void CLineComment::SetText(const char* text) {
    zvf_set_prop_str(GetNode(), text);
    m_strText = KeepText(text);
    Relabel();
}
