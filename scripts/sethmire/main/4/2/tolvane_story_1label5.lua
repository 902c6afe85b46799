local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('女性社員');","MES('三か月って……それ、全然励ましになってな\nいから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ……。');","KWA();","NAM('男性社員');","MES('いや、だから、いつかは終わるって話をして\nるんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お二人とも、本当にありがとうございます。\n元気が出ました。');","KWA();","NAM('男性社員');","MES('$LASTNAMEさんが笑ってくれたなら、それでよ\nし。');","KWA();","EEN('label6');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
