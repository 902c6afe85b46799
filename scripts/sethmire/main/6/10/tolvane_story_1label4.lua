local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あの晩の俺、ひでえ顔してただろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この前はごめんなさい。怖いなんて言って。');","KWA();","NAM('セスマイア');","MES('謝るなって。本当のことだ。');","KWA();","EEN('label5');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
