local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_m.png","chara/qk_01_f7_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……何があった。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの視線が、私の手の中の紙\nくずに落ちる。');","KWA();","EEN('label5');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
