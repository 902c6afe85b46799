local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、通りに停まっていた黒い車のドアが\n開いた。');","KWA();","EEN('label7');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
