local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('週の始まりの朝。出勤まで、まだ一時間ほど\n余裕があった。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
