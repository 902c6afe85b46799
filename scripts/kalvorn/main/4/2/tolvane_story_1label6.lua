local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あやつの大声は、忘れようにも忘れられぬ。\n案ずるな、黙っておいてやる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、弱みを握られた気がする)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは原稿を手に取ると、まず\nはコーヒーをひと口すすった。');","KWA();","EEN('label7');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
