local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_man2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('総務部長');","MES('ああ、$LASTNAMEさんだね。まずは社内を回っ\nて、どこに何があるか覚えてもらおうか。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
