local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……でも、なんだか元気がないね。');","KWA();","NAM('オルラヴィン');","MES('笑っているのに、その笑顔が少し曇って見え\nるよ。');","KWA();","NAM('オルラヴィン');","MES('何か、無理をしていない？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……見抜かれてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、今はまだ言えない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('膝が、まだ痛むせいかもしれません。');","KWA();","EEN('label2');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
