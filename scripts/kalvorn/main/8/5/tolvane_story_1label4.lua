local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お話の最中に、失礼いたします。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが二人の前に進み出て、その\n場に膝をついた。');","KWA();","NAM('タムリゼル');","MES('雷が、この塔へ近づいております。次の一撃\nで、波は満ちましょう。');","KWA();","EEN('label5');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
