local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('一階の奥には、亡くなった祖母の部屋だった\n和室がある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと古いですけど、畳のお部屋なら落ち\n着くかと思って。');","KWA();","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
