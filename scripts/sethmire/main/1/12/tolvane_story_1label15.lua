local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('髪を乾かす？\u3000面白そうだな、ちょっと貸し\nてくれよ。');","KWA();","EEN('label16');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
