local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('旗の囲いの内側から、見慣れた顔がこちらに\n手を振っていた。');","KWA();","EEN('label10');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
