local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('行ってらっしゃい！\u3000気をつけて！');","KWA();","NAM('$OWNER');","NAR('角を曲がる前に、セスマイアさんは両手を頭\nの上で大きく振った。');","KWA();","NAM('$OWNER');","NAR('金の刺繍の上着が、人ごみの向こうに小さく\nなっていく。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
