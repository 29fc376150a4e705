// Readers of the feature chains that name values of the program inside resource files: the dotted
// path a chain names, the text a literal or a chain shows, and the nodes that carry the name and
// the arguments. Each returned text is a new buffer that the caller owns.
#pragma once

#include <memory>

class stobject;

// Size of the name readers' buffers: at most 255 characters and the terminator.
constexpr int kFeatureNameSize = 256;

// A literal's value ("abc" in double quotes for a string), else GetFeatureName(node, all).
std::unique_ptr<char[]> GetFeatureValueText(stobject* node, bool all);
// The feature names of the chain from the node inward, joined by '.'; with all false only the
// first name found. What does not fit is cut.
std::unique_ptr<char[]> GetFeatureName(stobject* node, bool all);
std::unique_ptr<char[]> GetFeaturePath(stobject* node);
// The first node of the chain that names a feature, else the chain's last node.
stobject* FindNamedNode(stobject* node);
// The first node of the chain that has arguments, else null.
stobject* FindArgumentsNode(stobject* node);
