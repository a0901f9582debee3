// The save-file record classes as a .NET program declares them: the same class names, member names,
// member order and member types as the game's records (src/core, src/actors, src/items, src/world).
// Built into an assembly named GameRecords 1.0.0.0, so the formatter writes and expects the library
// name the game's files carry.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]
[assembly: AssemblyCulture("")]

[Serializable]
public class GlobalDatas {
    public bool Achiev1;
    public bool Achiev2;
    public bool Achiev3;
    public bool Achiev4;
    public bool Achiev5;
    public bool Achiev6;
    public bool Achiev7;
    public bool Achiev8;
    public int TotalKilled;
    public int TotalBoss;
    public int TotalDead;
    public int TotalObjects;
    public int TotalChests;
    public int TotalGold;
    public int ExpMax;
    public int SpriteLvlMax;
}

[Serializable]
public class PlayerDatas {
    public bool Dead;
    public float Life;
    public float Mana;
    public int AuraType;
    public int AttackType;
    public int FlecheType;
    public int Level;
    public int Strength;
    public int Intelligence;
    public int Dexterity;
    public int Vitality;
    public int Experience;
    public int NextLevel;
    public int StartLevel;
    public int CaracPoints;
    public int MagicPoints;
    public int PotionMana;
    public int PotionLife;
    public int Gold;
    public List<int> Spells;
}

[Serializable]
public class ItemsDatas {
    public string Type;
    public string Titre;
    public string Special;
    public string Main;
    public int Price;
    public int Rare;
    public int Aspect;
    public bool Favorite;
    public int BonusStr;
    public int BonusInt;
    public int BonusDex;
    public int BonusVit;
    public int BonusExp;
    public int DegatMax;
    public int DegatMin;
    public int Cadence;
    public int BonusMagic;
    public int MagicType;
    public int BonusSpeed;
    public int BonusAtt;
    public int VolMana;
    public int VolLife;
    public int[] BonusSkill;
    public int Defense;
    public int BonusDef;
    public int DefFire;
    public int DefIce;
    public int DefLightning;
    public int DefPoison;
    public int BonusEsq;
}

[Serializable]
public class InvDatas {
    public ItemsDatas Head;
    public ItemsDatas Chest;
    public ItemsDatas Foots;
    public ItemsDatas Left;
    public ItemsDatas Right;
    public ItemsDatas Neck;
    public List<ItemsDatas> Package;
}

[Serializable]
public class QuestDatas {
    public bool Finished;
    public int QuestState;
    public int QuestNum;
    public string QuestBoss;
    public int QuestPosX;
    public int QuestPosY;
}

[Serializable]
public class ElementDatas {
    public string Path;
    public int EltNb;
    public float PosX;
    public float PosY;
    public string Layer;
    public int Order;
}

[Serializable]
public class EnemyDatas {
    public string Path;
    public float PosX;
    public float PosY;
    public int Level;
    public int AuraType;
    public string AuraName;
    public bool Dead;
    public int Boss;
    public string Special;
    public string SpecialDesc;
    public float DmgMin;
    public float DmgMax;
    public int Cadence;
    public float EnemySpeed;
    public float MaxLife;
    public float EnemyStrengh;
}

[Serializable]
public class ChestDatas {
    public string Path;
    public string Size;
    public float PosX;
    public float PosY;
    public int Dir;
    public bool IsOpen;
}

[Serializable]
public class StageDatas {
    public List<ElementDatas> Elements;
    public List<EnemyDatas> Enemies;
    public List<ChestDatas> Chests;
    public float StartPosX;
    public float StartPosY;
    public float EndPosX;
    public float EndPosY;
    public float PreviousPosX;
    public float PreviousPosY;
    public int PreviousStage;
    public int Type;
    public int GrilleNb;
    public int SizeI;
    public int SizeJ;
    public int[,] Map;
    public bool[] GUITutos;
    public bool[] INVTutos;
    public int[,] MMAlpha;
}
