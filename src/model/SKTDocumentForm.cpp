// The document's own file form.
#include "model/SKTDocument.h"

DocumentData SKTDocument::documentFormData() const {
    return {{},
            ErrorRecord{QStringLiteral("SKTDocumentErrorDomain"), 3,
                        QStringLiteral("The document could not be written."),
                        QStringLiteral("The graphics cannot be archived.")}};
}
