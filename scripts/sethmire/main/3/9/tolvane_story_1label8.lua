local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。今日から当分、記事は書かな\nくていいわ。');","KWA();","NAM('ゼンブロート');","MES('雑用なら山ほどあるから、お願いね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
