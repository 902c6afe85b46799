local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('机に向かって何時間も粘ったけれど、企画は\n一行も進まなかった。');","KWA();","NAM('$OWNER');","NAR('布団に入っても、目が冴えて眠れない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(断っちゃった。せっかく誘ってくれたのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(窓の外、本当に月がきれい)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
