local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうか、お幸せに。');","KWA();","NAM('タムリゼル');","MES('あなたの書く記事を読めぬことだけが、心残\nりです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、刃を逆手に持ち替えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いや……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰か……誰か、止めて！');","KWA();","EEN('label9');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
