// Random records of every save-file class, as a .NET program could leave them: nulls where the type
// allows one, empty strings, arrays, matrices and lists, and ordinary values, mixed. Record 0 of a
// class has every reference null, record 1 every reference empty; the others draw each member.
using System;
using System.Collections.Generic;
using System.Text;

public class Generator {
    enum Kind { Null, Empty, Drawn }

    readonly Random random;
    readonly Kind kind;
    // Objects handed out before, so that some members share one string, array or record, as
    // references in a .NET program can.
    readonly List<string> strings = new List<string>();
    readonly List<int[]> intArrays = new List<int[]>();
    readonly List<ItemsDatas> items = new List<ItemsDatas>();

    public Generator(int seed, int index) {
        random = new Random(seed * 7919 + index);
        kind = index == 0 ? Kind.Null : index == 1 ? Kind.Empty : Kind.Drawn;
    }

    static readonly string[] Texts = {
        "Helmet", "Shield", "Sol", "MurBD", "Default", "Casque magique", "Défense: +4\nEsquive: +2%",
        "щит героя", "Защита: 14", "épée \U0001F5E1 du héros", "a\0b", "tab\tand \"quotes\" \\ slash",
        "Prefabs/Enemies/Skeleton", "Résistance au feu: 10%", "é", "\U0001F600",
    };

    bool Chance(int percent) { return random.Next(100) < percent; }

    // Null and Empty records make every reference null or empty; a drawn one makes about one in six
    // null and one in six empty.
    bool IsNull() { return kind == Kind.Null || (kind == Kind.Drawn && Chance(16)); }
    bool IsEmpty() { return kind == Kind.Empty || (kind == Kind.Drawn && Chance(20)); }

    int Int() {
        switch (random.Next(8)) {
            case 0: return 0;
            case 1: return -1;
            case 2: return int.MinValue;
            case 3: return int.MaxValue;
            case 4: return random.Next(-1000, 1000);
            default: return random.Next(int.MinValue, int.MaxValue);
        }
    }

    bool Bool() { return Chance(50); }

    static float Bits(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }

    float Float() {
        switch (random.Next(14)) {
            case 0: return 0f;
            case 1: return -0f;
            case 2: return float.NaN;
            case 3: return Bits(0x7fc00001);  // a NaN with a payload
            case 4: return float.PositiveInfinity;
            case 5: return float.NegativeInfinity;
            case 6: return float.Epsilon;
            case 7: return Bits(0x807fffff);  // the largest negative subnormal
            case 8: return float.MaxValue;
            case 9: return 3.2f;
            case 10: return (float)random.Next(-100, 100) / 4;
            default:
                uint bits = (uint)random.Next(1 << 16) << 16 | (uint)random.Next(1 << 16);
                return Bits(bits);
        }
    }

    string String() {
        if (IsNull()) return null;
        if (IsEmpty()) return "";
        if (strings.Count > 0 && Chance(20)) return strings[random.Next(strings.Count)];
        string s;
        switch (random.Next(6)) {
            case 0: {
                var b = new StringBuilder();
                int n = random.Next(1, 40);
                for (int i = 0; i < n; i++) b.Append((char)random.Next(0x20, 0x7f));
                s = b.ToString();
                break;
            }
            case 1:
                // Long texts take two- and three-byte length prefixes.
                s = new string('x', Chance(80) ? random.Next(128, 400) : random.Next(16384, 17000));
                break;
            default:
                // A new string object with the same text: .NET writes it a second time.
                s = new string(Texts[random.Next(Texts.Length)].ToCharArray());
                break;
        }
        strings.Add(s);
        return s;
    }

    int[] IntArray(int usual) {
        if (IsNull()) return null;
        if (IsEmpty()) return new int[0];
        if (intArrays.Count > 0 && Chance(15)) return intArrays[random.Next(intArrays.Count)];
        var a = new int[Chance(70) ? usual : random.Next(1, 40)];
        for (int i = 0; i < a.Length; i++) a[i] = Int();
        intArrays.Add(a);
        return a;
    }

    bool[] BoolArray() {
        if (IsNull()) return null;
        if (IsEmpty()) return new bool[0];
        var a = new bool[random.Next(1, 20)];
        for (int i = 0; i < a.Length; i++) a[i] = Bool();
        return a;
    }

    int[,] Matrix() {
        if (IsNull()) return null;
        if (IsEmpty()) {
            // No rows, no columns, or neither: all three are empty matrices .NET writes.
            switch (random.Next(3)) {
                case 0: return new int[0, 0];
                case 1: return new int[0, random.Next(1, 6)];
                default: return new int[random.Next(1, 6), 0];
            }
        }
        int rows = Chance(10) ? 36 : random.Next(1, 9), columns = Chance(10) ? 36 : random.Next(1, 9);
        var m = new int[rows, columns];
        for (int i = 0; i < rows; i++)
            for (int j = 0; j < columns; j++) m[i, j] = Chance(50) ? random.Next(0, 4) : Int();
        return m;
    }

    // A list as a program fills it: by Add, sometimes from a larger capacity or after holding
    // thousands of entries and being emptied, so the spare cells of its array hold long runs of
    // nulls or zeros, far longer than the stream has bytes.
    List<T> NewList<T>(int count) {
        if (Chance(20)) return new List<T>(count + random.Next(0, 300));
        if (Chance(10)) {
            var emptied = new List<T>();
            for (int i = random.Next(1000, 5000); i > 0; i--) emptied.Add(default(T));
            emptied.Clear();
            return emptied;
        }
        return new List<T>();
    }

    List<T> RecordList<T>(Func<T> make, int most) where T : class {
        if (IsNull()) return null;
        if (IsEmpty()) return NewList<T>(0);
        int count = random.Next(1, most);
        List<T> list = NewList<T>(count);
        // Sometimes a run of null entries long enough for the formatter's multi-null records.
        int nullRun = Chance(10) ? random.Next(2, 300) : 0;
        for (int i = 0; i < count; i++) {
            if (i == count / 2)
                for (int k = 0; k < nullRun; k++) list.Add(null);
            list.Add(Chance(15) ? null : make());
        }
        return list;
    }

    public GlobalDatas Global() {
        return new GlobalDatas {
            Achiev1 = Bool(), Achiev2 = Bool(), Achiev3 = Bool(), Achiev4 = Bool(),
            Achiev5 = Bool(), Achiev6 = Bool(), Achiev7 = Bool(), Achiev8 = Bool(),
            TotalKilled = Int(), TotalBoss = Int(), TotalDead = Int(), TotalObjects = Int(),
            TotalChests = Int(), TotalGold = Int(), ExpMax = Int(), SpriteLvlMax = Int(),
        };
    }

    public PlayerDatas Player() {
        var p = new PlayerDatas {
            Dead = Bool(), Life = Float(), Mana = Float(), AuraType = Int(), AttackType = Int(),
            FlecheType = Int(), Level = Int(), Strength = Int(), Intelligence = Int(), Dexterity = Int(),
            Vitality = Int(), Experience = Int(), NextLevel = Int(), StartLevel = Int(),
            CaracPoints = Int(), MagicPoints = Int(), PotionMana = Int(), PotionLife = Int(), Gold = Int(),
        };
        if (IsNull()) {
            p.Spells = null;
        } else if (IsEmpty()) {
            p.Spells = NewList<int>(0);
        } else {
            int count = Chance(70) ? 8 : random.Next(1, 30);
            p.Spells = NewList<int>(count);
            for (int i = 0; i < count; i++) p.Spells.Add(Int());
        }
        return p;
    }

    ItemsDatas Item() {
        if (items.Count > 0 && Chance(10)) return items[random.Next(items.Count)];
        var it = new ItemsDatas {
            Type = String(), Titre = String(), Special = String(), Main = String(), Price = Int(),
            Rare = Int(), Aspect = Int(), Favorite = Bool(), BonusStr = Int(), BonusInt = Int(),
            BonusDex = Int(), BonusVit = Int(), BonusExp = Int(), DegatMax = Int(), DegatMin = Int(),
            Cadence = Int(), BonusMagic = Int(), MagicType = Int(), BonusSpeed = Int(), BonusAtt = Int(),
            VolMana = Int(), VolLife = Int(), BonusSkill = IntArray(8), Defense = Int(),
            BonusDef = Int(), DefFire = Int(), DefIce = Int(), DefLightning = Int(), DefPoison = Int(),
            BonusEsq = Int(),
        };
        items.Add(it);
        return it;
    }

    ItemsDatas Slot() { return IsNull() ? null : Item(); }

    public InvDatas Inventory() {
        return new InvDatas {
            Head = Slot(), Chest = Slot(), Foots = Slot(), Left = Slot(), Right = Slot(), Neck = Slot(),
            Package = RecordList(Item, 40),
        };
    }

    public QuestDatas Quest() {
        return new QuestDatas {
            Finished = Bool(), QuestState = Int(), QuestNum = Int(), QuestBoss = String(),
            QuestPosX = Int(), QuestPosY = Int(),
        };
    }

    ElementDatas Element() {
        return new ElementDatas {
            Path = String(), EltNb = Int(), PosX = Float(), PosY = Float(), Layer = String(), Order = Int(),
        };
    }

    EnemyDatas Enemy() {
        return new EnemyDatas {
            Path = String(), PosX = Float(), PosY = Float(), Level = Int(), AuraType = Int(),
            AuraName = String(), Dead = Bool(), Boss = Int(), Special = String(), SpecialDesc = String(),
            DmgMin = Float(), DmgMax = Float(), Cadence = Int(), EnemySpeed = Float(), MaxLife = Float(),
            EnemyStrengh = Float(),
        };
    }

    ChestDatas Chest() {
        return new ChestDatas {
            Path = String(), Size = String(), PosX = Float(), PosY = Float(), Dir = Int(), IsOpen = Bool(),
        };
    }

    public StageDatas Stage() {
        var s = new StageDatas {
            Elements = RecordList(Element, 80), Enemies = RecordList(Enemy, 20),
            Chests = RecordList(Chest, 8), StartPosX = Float(), StartPosY = Float(), EndPosX = Float(),
            EndPosY = Float(), PreviousPosX = Float(), PreviousPosY = Float(), PreviousStage = Int(),
            Type = Int(), GrilleNb = Int(), SizeI = Int(), SizeJ = Int(), Map = Matrix(),
            GUITutos = BoolArray(), INVTutos = BoolArray(), MMAlpha = Matrix(),
        };
        // One matrix or one flag array behind two members.
        if (kind == Kind.Drawn && Chance(10)) s.MMAlpha = s.Map;
        if (kind == Kind.Drawn && Chance(10)) s.INVTutos = s.GUITutos;
        return s;
    }
}
