local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ふと腕時計を見ると、もう夕方近くになって\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(楽しかったな。今日一日が、あっという間\nだった)');","KWA();","NAM('$OWNER');","NAR('帰り支度をしようとした私を、カルヴォルン\nさんの声が引き止めた。');","KWA();","EEN('label5');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
