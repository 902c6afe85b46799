local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('榊。一人で十年、と言いましたね。');","KWA();","NAM('タムリゼル');","MES('初めの四年は帰る道を探した、とも。では、\nその後は。なぜ探すのをやめたのです。');","KWA();","EEN('label12');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
