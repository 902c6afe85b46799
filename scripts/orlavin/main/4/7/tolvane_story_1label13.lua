local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s084_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('昼休み。私はお弁当を抱えて、会社の屋上に\n上がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一つ目は、あっさり却下。でも、まだこれ\nからだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お腹が空いていたら、いい考えも浮かばな\nいよね)');","KWA();","NAM('$OWNER');","NAR('ベンチに腰を下ろし、そっと包みをほどく。');","KWA();","EEN('NULL');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
