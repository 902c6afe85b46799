local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、強い腕に引き寄せられていた。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの胸に、顔をうずめる形にな\nる。');","KWA();","EEN('label16');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
