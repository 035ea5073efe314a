#include "app/core/file/ProjectFile.h"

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

    template <class... Parts> void Item(int, int, const Parts&... parts) {
        project_items::ForEachElement(m_app, *this, parts...);
    }
    template <class Member, class T> void operator()(const Member&, const T& value, std::size_t) {
        Put(value);
    }
    template <class T> void Reserved(const T& value) { Put(value); }

private:
    void Put(std::int32_t value) { m_writer.WriteInt32(value); }
    void Put(double value) { m_writer.WriteDouble(value); }
    void Put(std::string_view value) { m_writer.WriteString(value); }

    const CVeldoApp& m_app;
    CArchiveWriter& m_writer;
};

// "[r][c]" of flat element e of a member of type A.
template <class A> std::string IndexText(std::size_t e) {
    if constexpr (detail::CIsStdArray<A>::value) {
        constexpr std::size_t inner = project_items::CFlatShape<typename A::value_type>::kSize;
        return "[" + std::to_string(e / inner) + "]" + IndexText<typename A::value_type>(e % inner);
    } else {
        return {};
    }
}

// Reads the items of one file version into the record, checking counts and indices, and stops
// at the first fault.
class CReadVisitor {
public:
    CReadVisitor(CProjectRecord& record, CArchiveReader& reader, int version)
        : m_record(record), m_reader(reader), m_version(version) {}

    template <class... Parts> void Item(int number, int from, const Parts&... parts) {
        if (Failed() || from > m_version)
            return;
        m_item = number;
        project_items::ForEachElement(m_record, *this, parts...);
    }

    template <class Member, class T>
    void operator()(const Member& member, T& value, std::size_t e) {
        if (Failed())
            return;
        if (!Get(value)) {
            m_error = m_reader.Error() + " (reading " + ElementName(member, e) + ", item " +
                      std::to_string(m_item) + ").";
            return;
        }
        if constexpr (std::is_same_v<T, int>) {
            if (member.what && (value < member.min || value > member.max))
                m_error = std::string(member.what) + " (" + ElementName(member, e) + ") is " +
                          std::to_string(value) + ", " + Bounds(member) + ".";
        }
    }

    template <class T> void Reserved(const T&) {
        if (Failed())
            return;
        std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T> ignored{};
        if (!Get(ignored))
            m_error =
                m_reader.Error() + " (reading the reserved item " + std::to_string(m_item) + ").";
    }

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    bool Get(std::int32_t& value) { return m_reader.ReadInt32(value); }
    bool Get(double& value) { return m_reader.ReadDouble(value); }
    bool Get(std::string& value) { return m_reader.ReadString(value); }

    template <class Member> std::string ElementName(const Member& member, std::size_t e) {
        using A = std::remove_cvref_t<decltype(member.get(m_record))>;
        return member.name + IndexText<A>(e);
    }
    template <class Member> static std::string Bounds(const Member& member) {
        if (member.min == INT_MIN)
            return "more than the " + std::to_string(member.max) + " that Veldo can hold";
        return "outside " + std::to_string(member.min) + " to " + std::to_string(member.max);
    }

    CProjectRecord& m_record;
    CArchiveReader& m_reader;
    int m_version;
    int m_item = 1;
    std::string m_error;
};

// Takes the members of the items that a file of the given version holds from the record.
class CCommitVisitor {
public:
    CCommitVisitor(CVeldoApp& app, const CProjectRecord& record, int version)
        : m_app(app), m_record(record), m_version(version) {}

    template <class... Parts> void Item(int, int from, const Parts&... parts) {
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
    std::int32_t version = 0;
    if (!reader.ReadString(record->m_sFileUpdateLabel) || !reader.ReadInt32(version)) {
        error = reader.Error() + " (reading the update tag and the version, items 1 and 2).";
        return false;
    }
    // Files of later versions are read as far as this program knows them; anything below
    // version 1 is the original layout.
    version = std::clamp(version, 0, kProjectFileVersion);
    CReadVisitor read(*record, reader, version);
    project_items::VisitProjectItems(read);
    if (read.Failed()) {
        error = read.Error();
        return false;
    }
    app.m_sFileUpdateLabel = record->m_sFileUpdateLabel;
    CCommitVisitor commit(app, *record, version);
    project_items::VisitProjectItems(commit);
    return true;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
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
    if (ReadProject(app, source, bytes.size(), error))
        return true;
    error = Capitalised(error);
    return false;
}

bool ReadProjectFile(CVeldoApp& app, const std::filesystem::path& path, std::string& error) {
    const std::string prefix = "Cannot open \"" + path.string() + "\": ";
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::filebuf source;
    if (ec || !source.open(path, std::ios::in | std::ios::binary)) {
        error = prefix + (ec ? ec.message() : "the file cannot be read") + ".";
        return false;
    }
    if (ReadProject(app, source, size, error))
        return true;
    error = prefix + error;
    return false;
}

bool WriteProjectFile(const CVeldoApp& app, const std::filesystem::path& path, std::string& error) {
    return WriteFileAtomically(path, ProjectFileBytes(app), error);
}
