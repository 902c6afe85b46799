local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('時が足りぬのは、戦も同じだ。');","KWA();","NAM('カルヴォルン');","MES('中へ入るぞ、$FIRSTNAME。外で悩んでいても、\n体が冷えるだけだ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは私の手首を掴むと、有無\nを言わさず歩き出した。');","KWA();","NAM('$OWNER');","NAR('後ろで、セスマイアさんの口笛と、タムリゼ\nルさんのため息が聞こえた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大きな手……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(厳しいことを言ったくせに、握る力は優し\nい)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
