local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんなにはやし立てられて、私はタムリゼル\nさんの隣へ移った。');","KWA();","NAM('$OWNER');","NAR('あの人は黙って体をずらし、私の場所を空け\nてくれた。');","KWA();","EEN('label17');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
