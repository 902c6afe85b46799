local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだよ、その顔。まさか蓮司に賛成か？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんのところのほうが、皆さんも気兼ねし\nないかなって……。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、むっと唇をとがらせた。');","KWA();","NAM('$OWNER');","NAR('それから、ぷいとそっぽを向いてしまう。');","KWA();","EEN('label4');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
