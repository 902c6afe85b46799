local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('電車に揺られて着いたのは、駅前のにぎやか\nな商店街。');","KWA();","NAM('$OWNER');","NAR('ショーウィンドウには、淡い色の服や雑貨が\n華やかに並んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(わあ……もう、すっかり春の装いだ)');","KWA();","EEN('label2');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
