#pragma once

class CFixture;

// The document's cache of every fixture's patch points, as commands refresh it.
class IPatchCache {
public:
    virtual ~IPatchCache() = default;
    // Makes or finds the fixture's entry and copies its DMX system and patch
    // points into it.
    virtual void PatchInCache(const CFixture& fixture) = 0;
};
