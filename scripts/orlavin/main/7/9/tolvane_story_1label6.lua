local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめん。少しだけ、このままでいさせて。');","KWA();","NAM('オルラヴィン');","MES('笑って帰るつもりだったのに、君の顔を見た\nら、だめだった。');","KWA();","EEN('label7');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
