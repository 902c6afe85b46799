local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('二月に入ったある朝のこと。朝ごはんの並ぶ\n居間に、テレビの声が流れていた。');","KWA();","NAM('テレビ');","MES('「来週はいよいよバレンタインデー！\u3000今年\nは手作りのチョコレートが人気です」');","KWA();","EEN('label3');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
