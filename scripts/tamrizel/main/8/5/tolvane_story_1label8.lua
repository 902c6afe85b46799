local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……最初に作ってくれたおにぎり、ちょっと\n固めでしたよね。');","KWA();","NAM('タムリゼル');","MES('お恥ずかしい限りです。あなたには、無理に\n褒めさせてしまいました。');","KWA();","NAM('タムリゼル');","MES('されど、あなたはあの飯を、一度も残さずに\n食べてくださった。');","KWA();","NAM('タムリゼル');","MES('私は、それが嬉しかったのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなことまで、大事にしてくれてたんだ)');","KWA();","EEN('label9');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
