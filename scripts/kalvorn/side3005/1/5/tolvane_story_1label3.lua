local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんは大股で入ってくると、私の\n手元に顔を寄せた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まずい。カルヴォルンさんの分だって知ら\nれたら、また騒ぎになる)');","KWA();","EEN('label4');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()
