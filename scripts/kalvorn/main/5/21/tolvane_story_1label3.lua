local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_01bb_lg_m.png","chara/qk_01_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('帰るぞ。');","KWA();","NAM('$OWNER');","NAR('差し出された手を、私は少しだけためらって\nから取った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050021()
	setupResource(a)
	startScript(b)
end
story_1100050021()
