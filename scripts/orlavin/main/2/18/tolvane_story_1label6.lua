local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ぎりぎり間に合った……！)');","KWA();","NAM('$OWNER');","NAR('始業の時刻ちょうどに編集部へ滑り込み、私\nは自分の席に腰を下ろした。');","KWA();","EEN('label7');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
