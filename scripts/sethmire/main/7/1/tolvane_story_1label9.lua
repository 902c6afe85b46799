local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01aa_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('塔か。天守の跡に立つ物見の塔とは、因果な\nものよ。');","KWA();","NAM('カルヴォルン');","MES('我らは天守に落ちた雷で、この世へ来た。な\nらば帰りもまた、高き所からだ。');","KWA();","EEN('label10');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
