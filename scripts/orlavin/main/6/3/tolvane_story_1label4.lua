local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それでよい。');","KWA();","NAM('カルヴォルン');","MES('あやつが己で決めることだ。我らが口を挟む\nことではない。');","KWA();","NAM('カルヴォルン');","MES('だが、次の嵐までに支度だけは整えておけ。');","KWA();","EEN('label5');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
