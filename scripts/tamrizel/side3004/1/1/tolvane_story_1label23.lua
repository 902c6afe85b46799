local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f10c_up.png"],"sounds":["sound/qk_04_1050_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('その時、あなたの隣に立つ男は果報者です。\nどこの誰かは、存じませんが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","STO('0');","EEN('label24');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
