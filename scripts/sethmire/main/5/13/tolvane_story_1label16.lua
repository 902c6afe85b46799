local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_03ba_lg_m.png","chara/qk_03_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さあ、戻ろう。君の大事な人が、今も広間で\n一人、君を探しているよ。');","KWA();","EEN('NULL');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
