local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……言わぬようにと、申しましたのに。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、耳たぶまで真っ赤になっ\nて顔をそむけた。');","KWA();","NAM('$OWNER');","NAR('その姿が、どうしようもなく愛おしい。');","KWA();","EEN('label9');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
