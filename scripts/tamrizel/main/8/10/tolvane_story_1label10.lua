local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f19c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたのおそばに戻れば、私はいずれ、この\n刃をあなたに向ける。');","KWA();","NAM('タムリゼル');","MES('戻らねば、その日は永久に来ませぬ。');","KWA();","EEN('label11');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
