local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_lg_r.png","chara/qk_d_woman2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('男性社員');","MES('おはよう、$LASTNAME。今日はずいぶん元気そ\nうだな。');","KWA();","NAM('女性社員');","MES('ほんと。昨日はこの世の終わりみたいな顔し\nてたのにね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そんなにひどい顔してました……？');","KWA();","EEN('label8');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
