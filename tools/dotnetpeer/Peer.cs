// A .NET program that writes and reads the game's save records with the runtime's own
// BinaryFormatter, to check the game's stream codec against an implementation it shares no code with.
//
//   Peer.exe gen SEED N DIR        N random records of every class: DIR/<Class>_<i>.dat, and the
//                                  values as written in DIR/<Class>_<i>.txt
//   Peer.exe read FILE             the values of the record in FILE on standard output
//   Peer.exe readto DIR FILE...    the same for many files, each into DIR/<name>.txt
//
// A stream the formatter refuses prints "refused: <reason>" in place of the values and makes the
// exit code 1.
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class Peer {
    static byte[] Serialize(object record) {
        using (var stream = new MemoryStream()) {
            new BinaryFormatter().Serialize(stream, record);
            return stream.ToArray();
        }
    }

    // The values, or the refusal, and whether it read.
    static bool Read(string file, out string text) {
        try {
            using (var stream = File.OpenRead(file)) {
                object record = new BinaryFormatter().Deserialize(stream);
                if (stream.Position != stream.Length)
                    throw new Exception((stream.Length - stream.Position) + " bytes after the end");
                text = Canonical.Of(record);
                return true;
            }
        } catch (Exception e) {
            text = "refused: " + e.GetType().Name + ": " + e.Message.Replace('\n', ' ') + "\n";
            return false;
        }
    }

    static void Gen(int seed, int count, string dir) {
        Directory.CreateDirectory(dir);
        string[] classes = { "GlobalDatas", "PlayerDatas", "InvDatas", "QuestDatas", "StageDatas" };
        for (int c = 0; c < classes.Length; c++) {
            for (int i = 0; i < count; i++) {
                var g = new Generator(seed * 31 + c, i);
                object record = c == 0   ? (object)g.Global()
                                : c == 1 ? (object)g.Player()
                                : c == 2 ? (object)g.Inventory()
                                : c == 3 ? (object)g.Quest()
                                         : (object)g.Stage();
                string name = Path.Combine(dir, classes[c] + "_" + i.ToString("D3"));
                File.WriteAllBytes(name + ".dat", Serialize(record));
                File.WriteAllText(name + ".txt", Canonical.Of(record));
            }
        }
    }

    static int Usage() {
        Console.Error.WriteLine("usage: Peer.exe gen SEED N DIR | read FILE | readto DIR FILE...");
        return 2;
    }

    public static int Main(string[] args) {
        if (args.Length == 4 && args[0] == "gen") {
            Gen(int.Parse(args[1]), int.Parse(args[2]), args[3]);
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            string text;
            bool ok = Read(args[1], out text);
            Console.Out.Write(text);
            return ok ? 0 : 1;
        }
        if (args.Length >= 2 && args[0] == "readto") {
            bool all = true;
            Directory.CreateDirectory(args[1]);
            for (int i = 2; i < args.Length; i++) {
                string text;
                all &= Read(args[i], out text);
                File.WriteAllText(Path.Combine(args[1], Path.GetFileNameWithoutExtension(args[i]) + ".txt"), text);
            }
            return all ? 0 : 1;
        }
        return Usage();
    }
}
