local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('悪い悪い。でも、目は覚めただろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……それは、まあ、そうですけど。');","KWA();","NAM('セスマイア');","MES('ほら、$FIRSTNAMEちゃん、あっち。カルヴォル\nンがもう稽古を始めてる。');","KWA();","EEN('label8');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
