local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝早く、まだ町が眠っている頃。庭の木々の\n向こうで、空が白み始めていた。');","KWA();","NAM('$OWNER');","NAR('馬の背に揺られた月夜から、二度目の朝にな\nる。');","KWA();","NAM('$OWNER');","NAR('あの夜のことを思い出すたびに、私は枕に顔\nをうずめてばかりいた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
