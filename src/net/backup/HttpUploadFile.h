#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Sends a file to the server as a multipart form.
class HttpUploadFile {
public:
    using Text = std::string_view;

    static HttpUploadFile& getInstance();

    /// Blocks for the whole transfer, and touches nothing of the game: it is meant for a worker thread.
    /// The reply goes to Response() on the main thread.
    static void upLoadFileFromSever(Text url, Text fieldName, Text filePath, Text contentType, Text accountId,
                                    Text type);
    /// Stores the backup time that a reply reports, if it reports one.
    static void Response(Text reply);

    /// A place for a caller's notes on an upload.
    void setDictionary(const Dictionary& notes) { store_.set("dic", notes); }
    Dictionary getDictionary() const { return store_["dic"].dictionary(); }

private:
    Dictionary store_;
};

}  // namespace lagoon
