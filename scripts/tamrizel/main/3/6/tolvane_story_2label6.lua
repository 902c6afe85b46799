local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……詫びは要りません。');","KWA();","NAM('$OWNER');","NAR('向けられた顔は、怒っているというより、途\n方に暮れているように見えた。');","KWA();","EEN('label7');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
