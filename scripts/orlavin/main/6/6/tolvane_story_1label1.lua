local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(駅の案内が、日本語に戻ってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(看板も、アナウンスも……)');","KWA();","NAM('$OWNER');","NAR('改札を抜けていく人たちの話し声も、当たり\n前の日本語だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(元の世界に、戻ったの……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんは、まだここにいるはず\nなのに)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
