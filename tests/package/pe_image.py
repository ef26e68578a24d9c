"""A reader of the headers of a Windows program file (PE32 or PE32+): the
times its headers carry and the functions it imports, as the loader reads
them."""

import struct

# Indices into the optional header's data directories.
EXPORT_DIRECTORY = 0
IMPORT_DIRECTORY = 1
RESOURCE_DIRECTORY = 2
DEBUG_DIRECTORY = 6

PE32_PLUS = 0x20B


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = file.read()
        (pe_offset,) = struct.unpack_from("<I", self.data, 0x3C)
        if self.data[:2] != b"MZ" or self.data[pe_offset:pe_offset + 4] != b"PE\0\0":
            raise ValueError(f"{path} is not a Windows program file")
        header = pe_offset + 4
        (self.machine, sections, self.link_time, _, _, optional_size,
         _) = struct.unpack_from("<HHIIIHH", self.data, header)
        optional = header + 20
        (magic,) = struct.unpack_from("<H", self.data, optional)
        self.wide = magic == PE32_PLUS
        directories = optional + (112 if self.wide else 96)
        (count,) = struct.unpack_from("<I", self.data, directories - 4)
        self.directories = [struct.unpack_from("<II", self.data, directories + 8 * i) for i in range(count)]
        table = optional + optional_size
        # (address in memory, size in memory, offset in the file) of each section.
        self.sections = []
        for i in range(sections):
            size, address, _, offset = struct.unpack_from("<IIII", self.data, table + 40 * i + 8)
            self.sections.append((address, size, offset))

    def offset(self, rva):
        """Where the byte the loader puts at `rva` lies in the file."""
        for address, size, offset in self.sections:
            if address <= rva < address + size:
                return offset + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def directory(self, index):
        """(file offset, size) of a data directory, or None when it is empty."""
        if index >= len(self.directories) or self.directories[index] == (0, 0):
            return None
        rva, size = self.directories[index]
        return self.offset(rva), size

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def header_times(self):
        """(what, time) of every time stamp the headers carry: the link's,
        each debug entry's and those of the export and resource tables."""
        times = [("the file header", self.link_time)]
        for name, index in [("the export table", EXPORT_DIRECTORY), ("the resource table", RESOURCE_DIRECTORY)]:
            found = self.directory(index)
            if found:
                times.append((name, struct.unpack_from("<I", self.data, found[0] + 4)[0]))
        found = self.directory(DEBUG_DIRECTORY)
        if found:
            start, size = found
            for entry in range(size // 28):
                times.append((f"debug entry {entry}", struct.unpack_from("<I", self.data, start + 28 * entry + 4)[0]))
        return times

    def imports(self):
        """(DLL, function) of every function imported by name, and
        (DLL, "#ordinal") of one imported by number, in the file's order."""
        found = self.directory(IMPORT_DIRECTORY)
        if not found:
            return []
        thunk_format, ordinal_flag = ("<Q", 1 << 63) if self.wide else ("<I", 1 << 31)
        thunk_size = struct.calcsize(thunk_format)
        result = []
        descriptor = found[0]
        while True:
            names, _, _, dll_name, addresses = struct.unpack_from("<IIIII", self.data, descriptor)
            if dll_name == 0:
                return result
            dll = self.text(dll_name)
            thunk = self.offset(names or addresses)
            while True:
                (entry,) = struct.unpack_from(thunk_format, self.data, thunk)
                if entry == 0:
                    break
                if entry & ordinal_flag:
                    result.append((dll, f"#{entry & 0xFFFF}"))
                else:
                    result.append((dll, self.text((entry & 0x7FFFFFFF) + 2)))  # past the hint
                thunk += thunk_size
            descriptor += 20
