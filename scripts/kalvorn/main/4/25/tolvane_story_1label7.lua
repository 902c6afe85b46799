local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_m.png","chara/qk_01_f10_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('床に転がった相手を見下ろして、カルヴォル\nンさんは息ひとつ乱していない。');","KWA();","EEN('label8');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
