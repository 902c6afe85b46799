local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('止める間もなく、ガリッという硬い音が台所\nに響いた。');","KWA();","EEN('label2');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
