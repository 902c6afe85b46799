local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('川をたどれば、見覚えのある山の形くらいは\n見えるかと思ったのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで……何か、見つかったんですか。');","KWA();","NAM('カルヴォルン');","MES('見つかったのは、こやつだけだ。山も川の流\nれも、すっかり変わり果てていた。');","KWA();","EEN('label4');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
