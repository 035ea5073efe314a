#include "app/core/file/ProjectFile.h"

#include "app/core/InputChecks.h"

#include "app/core/file/Archive.h"
#include "app/core/file/AtomicFile.h"
#include "app/core/file/ProjectItems.h"
#include "app/core/file/ProjectRecord.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <type_traits>

static_assert(sizeof(int) == 4, "project files store int members as int32");

namespace {

// Writes every item of CVeldoApp, reserved items at their fixed values.
class CWriteVisitor {
public:
    CWriteVisitor(const CVeldoApp& app, CArchiveWriter& writer) : m_app(app), m_writer(writer) {}

    template <class... Parts> void Item(int, int, const char*, const Parts&... parts) {
        project_items::ForEachElement(m_app, *this, parts...);
    }
    template <class Member, class T> void operator()(const Member&, const T& value) { Put(value); }
    template <class T> void Reserved(const T& value) { Put(value); }

private:
    void Put(std::int32_t value) { m_writer.WriteInt32(value); }
    void Put(double value) { m_writer.WriteDouble(value); }
    void Put(std::string_view value) { m_writer.WriteString(value); }

    const CVeldoApp& m_app;
    CArchiveWriter& m_writer;
};

// Reads the file's header and then the items of its version into the record, checking counts
// and indices, and stops at the first fault with a message that names what the item holds and
// the byte where the faulty value begins.
class CReadVisitor {
public:
    CReadVisitor(CProjectRecord& record, CArchiveReader& reader)
        : m_record(record), m_reader(reader) {}

    bool ReadHeader() {
        m_subject = project_items::subject::kHeader;
        std::int32_t version = 0;
        if (!Read(m_record.m_sFileUpdateLabel) || !Read(version))
            return false;
        // Files of later versions are read as far as this program knows them; anything below
        // version 1 is the original layout.
        m_version = std::clamp(version, 0, kProjectFileVersion);
        return true;
    }

    template <class... Parts> void Item(int, int from, const char* subject, const Parts&... parts) {
        if (Failed() || from > m_version)
            return;
        m_subject = subject;
        project_items::ForEachElement(m_record, *this, parts...);
    }

    template <class Member, class T> void operator()(const Member& member, T& value) {
        if (!Read(value))
            return;
        if constexpr (std::is_same_v<T, int>) {
            if (member.what && (value < member.min || value > member.max))
                Refuse(std::string(member.what) + " is " + GroupedNumber(value) + ", " +
                       Bounds(member));
        }
    }

    template <class T> void Reserved(const T&) {
        std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T> ignored{};
        Read(ignored);
    }

    int Version() const { return m_version; }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    // One value, unless the file was refused already; a value that cannot be read refuses it.
    template <class T> bool Read(T& value) {
        if (Failed())
            return false;
        m_start = m_reader.Position();
        if (Get(value))
            return true;
        Refuse(m_reader.Error());
        return false;
    }
    bool Get(std::int32_t& value) { return m_reader.ReadInt32(value); }
    bool Get(double& value) { return m_reader.ReadDouble(value); }
    bool Get(std::string& value) { return m_reader.ReadString(value); }

    void Refuse(const std::string& why) {
        m_error = "The project file is damaged: the " + std::string(m_subject) + " data at byte " +
                  GroupedNumber(static_cast<std::int64_t>(m_start)) + " cannot be read (" + why +
                  ").";
    }
    template <class Member> static std::string Bounds(const Member& member) {
        if (member.min == INT_MIN)
            return "more than the " + GroupedNumber(member.max) + " that Veldo can hold";
        return "outside " + GroupedNumber(member.min) + " to " + GroupedNumber(member.max);
    }

    CProjectRecord& m_record;
    CArchiveReader& m_reader;
    int m_version = 0;
    const char* m_subject = "";
    std::uint64_t m_start = 0; // where the value being read begins
    std::string m_error;
};

// Takes the members of the items that a file of the given version holds from the record.
class CCommitVisitor {
public:
    CCommitVisitor(CVeldoApp& app, const CProjectRecord& record, int version)
        : m_app(app), m_record(record), m_version(version) {}

    template <class... Parts> void Item(int, int from, const char*, const Parts&... parts) {
        if (from <= m_version)
            project_items::ForEachMember(*this, parts...);
    }
    template <class Member> void operator()(const Member& member) {
        member.get(m_app) = member.get(m_record);
    }

private:
    CVeldoApp& m_app;
    const CProjectRecord& m_record;
    int m_version;
};

bool ReadProject(CVeldoApp& app, std::streambuf& source, std::uint64_t size, std::string& error) {
    CArchiveReader reader(source, size);
    auto record = std::make_unique<CProjectRecord>();
    CReadVisitor read(*record, reader);
    if (read.ReadHeader())
        project_items::VisitProjectItems(read);
    if (read.Failed()) {
        error = read.Error();
        return false;
    }
    app.m_sFileUpdateLabel = record->m_sFileUpdateLabel;
    CCommitVisitor commit(app, *record, read.Version());
    project_items::VisitProjectItems(commit);
    // The file keeps no largest footing load nor drawing orders: derive them from the footings
    // just read, or every drawing would use those of the project open before.
    UpdateFootingOrders(app);
    return true;
}

} // namespace

std::string ProjectFileBytes(const CVeldoApp& app) {
    // The fixed-size items alone take 563,096 bytes; texts add a little.
    CArchiveWriter writer(600000);
    writer.WriteString(app.m_sUpdateLabel);
    writer.WriteInt32(kProjectFileVersion);
    CWriteVisitor write(app, writer);
    project_items::VisitProjectItems(write);
    return writer.Bytes();
}

bool ReadProjectBytes(CVeldoApp& app, std::string_view bytes, std::string& error) {
    CMemoryStreamBuf source(bytes);
    return ReadProject(app, source, bytes.size(), error);
}

bool ReadProjectFile(CVeldoApp& app, const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::filebuf source;
    if (ec || !source.open(path, std::ios::in | std::ios::binary)) {
        error = (ec ? ec.message() : "The file cannot be read") + ".";
        return false;
    }
    return ReadProject(app, source, size, error);
}

bool WriteProjectFile(const CVeldoApp& app, const std::filesystem::path& path, std::string& error) {
    return WriteFileAtomically(path, ProjectFileBytes(app), error);
}
