local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f6c_up.png"],"sounds":["sound/qk_04_1050_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……なぜ叩くのです。');","KWA();","NAM('タムリゼル');","MES('私は、あなたを褒めたつもりですが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……。');","KWA();","STO('0');","EEN('label26');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
