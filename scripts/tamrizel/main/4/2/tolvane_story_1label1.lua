local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('編集長、裏付けにはうるさいけど、見込みの\nない相手には何も言わない人だからさ。');","KWA();","EEN('label2');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
