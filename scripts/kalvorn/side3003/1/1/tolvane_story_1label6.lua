local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何を言う。戦場では、俺の手入れ一つでこや\nつは駆けたのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。じゃあ、今は私のほうが上手ってこと\nですね。');","KWA();","NAM('カルヴォルン');","MES('……生意気な。');","KWA();","EEN('label7');"] ]]
function story_3300300010001()
	setupResource(a)
	startScript(b)
end
story_3300300010001()
