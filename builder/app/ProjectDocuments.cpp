// The application's documents of projects, installed once its main frame exists.
#include "ProjectDocuments.h"

namespace {
CProjectDocuments* g_pDocuments = nullptr;
} // namespace

CProjectDocuments* GetProjectDocuments() {
    return g_pDocuments;
}

void SetProjectDocuments(CProjectDocuments* documents) {
    g_pDocuments = documents;
}
