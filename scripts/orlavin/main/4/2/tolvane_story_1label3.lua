local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('ベッドに入った私の隣で、マットレスが静か\nに沈んだ。');","KWA();","NAM('オルラヴィン');","MES('こうしていると、あの騒ぎが嘘みたいだ。');","KWA();","NAM('オルラヴィン');","MES('……あの時、本当は少し怖かったんだ。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
