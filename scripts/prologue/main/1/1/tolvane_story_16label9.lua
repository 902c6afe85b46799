local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう、ありがとな。何かあったら、すぐ俺を\n呼べよ。');","KWA();","NAM('$OWNER');","NAR('人懐っこい笑顔に見送られて、私は次の部屋\nへ向かった。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
