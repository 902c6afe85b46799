local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('まったく。昔から、あやつほど使いにくい男\nはおらん。');","KWA();","EEN('label2');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
