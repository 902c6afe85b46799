local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('信じられようと笑われようと、口にせぬに越\nしたことはない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それはまあ、そうなんだけど……)');","KWA();","NAM('カルヴォルン');","MES('それに、$FIRSTNAMEが人に笑われるのは、俺が\n好かぬ。');","KWA();","NAM('カルヴォルン');","MES('ゆえに黙っていろ。よいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、この人には逆らえないみたい……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
