local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……！');","KWA();","NAM('$OWNER');","NAR('角を曲がったとたん、道の両側に満開の桜が\n並んでいた。');","KWA();","NAM('$OWNER');","NAR('枝という枝が薄紅に染まって、空まで花で埋\nまって見える。');","KWA();","EEN('label2');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
