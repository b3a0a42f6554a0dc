// One item of an input-source tree: a screen source (key = its position in the list) or a matrix input
// (key 999 + the 1-based input number, so 1000 and more). The main frame's item lists own them; the
// trees only point at them. UI thread only.
#pragma once

#include <QString>

#include <memory>
#include <vector>

class CWorkspaceObj {
public:
    // Keys from here on are matrix inputs.
    static constexpr int kFirstMatrixKey = 1000;

    CWorkspaceObj(const QString& name, int key, int image, int id)
        : m_strName(name), m_nKey(key), m_nImage(image), m_nId(id)
    {
    }
    virtual ~CWorkspaceObj() = default;
    CWorkspaceObj(const CWorkspaceObj&) = delete;
    CWorkspaceObj& operator=(const CWorkspaceObj&) = delete;

    bool IsMatrixInput() const { return m_nKey >= kFirstMatrixKey; }

    QString m_strName;
    int m_nKey;
    int m_nImage;
    int m_nId;
};

// An item list in display order.
using CWorkspaceObjList = std::vector<std::unique_ptr<CWorkspaceObj>>;
