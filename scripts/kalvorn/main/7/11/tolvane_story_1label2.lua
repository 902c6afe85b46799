local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct73.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('セスマイア');","MES('おかえり、$FIRSTNAME！\u3000今日も遅かったな。');","KWA();","NAM('セスマイア');","MES('腹減ってんだろ？\u3000早く上がれよ。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
