local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、セスマイアは叱られてばかりだね。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、僕は邪魔しないよ。見ているだけ\nさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見られてると、緊張するんですけど……。');","KWA();","EEN('label6');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
