local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('馬の足跡が、門の外へ続いていました。乗っ\nて出たのは、あの二人でしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんな夜中に、馬で……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('人に見られたら、きっと大騒ぎになります。');","KWA();","EEN('label5');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
