local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('とん、と大きな手が、私の顔のすぐ横の壁に\nついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(腕の中に、閉じ込められた……)');","KWA();","EEN('label8');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
