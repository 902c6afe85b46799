local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('バレンタインの朝。冷蔵庫から出した箱の中\nで、チョコはきれいに固まっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よし。あとはこれを、タムリゼルさんに渡\nすだけ)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
