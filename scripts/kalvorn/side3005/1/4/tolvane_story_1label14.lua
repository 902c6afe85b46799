local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その足で階段を駆け下りて、私は夜の台所に\n向かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あれは冗談。ただの冗談なんだから)');","KWA();","NAM('$OWNER');","NAR('頬の熱を振り払うように、私は買っておいた\n板チョコとボウルを、棚から取り出した。');","KWA();","EEN('NULL');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
