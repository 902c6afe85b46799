local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(一週間……たった、それだけ)');","KWA();","NAM('$OWNER');","NAR('湯船に肩まで沈んでも、胸の奥の冷たさは、\nいつまでも消えなかった。');","KWA();","EEN('label4');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
