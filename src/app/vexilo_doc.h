// The document of the single-document frame: it holds no data, and nothing is ever opened or saved
// through it; the main frame and the wall view are built around one. UI thread only.
#pragma once

#include <memory>

class CVexiloDoc {
public:
    CVexiloDoc() = default;
    virtual ~CVexiloDoc() = default;
    CVexiloDoc(const CVexiloDoc&) = delete;
    CVexiloDoc& operator=(const CVexiloDoc&) = delete;

    // Called when the frame starts a new (empty) document; true lets it go on.
    virtual bool OnNewDocument();

    static std::unique_ptr<CVexiloDoc> CreateObject();
};
