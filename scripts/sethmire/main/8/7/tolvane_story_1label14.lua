local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_direct243.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('ほら、見て。あの家の庭を思い出して、城の\n庭に花を植えてみたんだ。');","KWA();","NAM('タムリゼル');","MES('家主殿の花壇を、まねたのですね。');","KWA();","NAM('オルラヴィン');","MES('うん。四百年先まで、咲き続けるといいな。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
