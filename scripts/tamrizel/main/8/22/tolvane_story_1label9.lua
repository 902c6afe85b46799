local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('おはようございます、$LASTNAME殿。朝餉の支\n度ができております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。わあ、今日も卵焼きで\nすね。');","KWA();","EEN('label10');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
