local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……やっとか。待たせるとは、いい度胸だ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんはとっくに席に着いて、腕\nを組んだまま待っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました。召し上がってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの背中のこと、まだ根に持ってるの\nかな……)');","KWA();","EEN('label5');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
