local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(桜の精だなんて……。そんなこと、真顔で\n言わないでほしい)');","KWA();","NAM('$OWNER');","NAR('花びらを払おうとした私の手を、大きな手が\nそっと止めた。');","KWA();","NAM('カルヴォルン');","MES('払うな。しばらく、そのままでおれ。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME。');","KWA();","EEN('label6');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
