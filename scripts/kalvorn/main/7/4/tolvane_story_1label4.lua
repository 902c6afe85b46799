local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_02ac_up.png","chara/qk_02_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('軍師殿。あんたが消えたあの戦のあと、俺は\nずっと自分を責めてた。');","KWA();","NAM('セスマイア');","MES('あの日、しんがりを任されてたのは、この俺\nだった。');","KWA();","EEN('label5');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
