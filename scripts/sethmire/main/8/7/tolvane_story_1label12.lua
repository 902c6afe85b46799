local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……セスマイアは今、あの方の隣で笑ってい\nるのでしょう。');","KWA();","EEN('label13');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
