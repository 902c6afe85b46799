local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('女性社員');","MES('ちょっと、大丈夫……？');","KWA();","NAM('男性社員');","MES('$LASTNAMEさん、今はやめとけって。編集長、\n本気だぞ。');","KWA();","EEN('label4');"] ]]
function story_1100040022()
	setupResource(a)
	startScript(b)
end
story_1100040022()
