local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめん、手が滑った。$FIRSTNAME、お湯はかか\nらなかったかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私は大丈夫です。それより、オルラヴィンさ\nんの手が……！');","KWA();","NAM('オルラヴィン');","MES('平気だよ、袖が濡れただけさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかった……。');","KWA();","EEN('label9');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
