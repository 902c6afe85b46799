local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('三人が戸口にぎゅうぎゅうに詰めかけて、こ\nちらをのぞき込んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('み、皆さん！\u3000今、大事なところなので！');","KWA();","EEN('label10');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
