local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんはタブレットを大事そうに抱\nえて、居間を出ていった。');","KWA();","EEN('NULL');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
