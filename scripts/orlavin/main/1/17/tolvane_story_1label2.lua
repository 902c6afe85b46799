local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(疲れた……もう一歩も動けない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべは嵐の中から四人が現れて、今日は\n一日中振り回されっぱなし)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(荒れた庭に、凍ったままのご馳走に、散ら\nかった居間……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも……不思議と、嫌な気分じゃない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さあ、寝よう。明日はやっとお休みだし)');","KWA();","EEN('label3');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()
