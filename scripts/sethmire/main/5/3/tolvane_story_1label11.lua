local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('男性社員');","MES('$LASTNAMEさん、あれって昨日の……。');","KWA();","NAM('女性社員');","MES('編集長の席に座ってた人よね……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません！\u3000すぐに静かにさせますから！');","KWA();","EEN('NULL');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
