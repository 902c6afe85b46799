local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct219.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('黙って見上げていると、セスマイアさんは枝\nの上で、ゆっくりと立ち上がった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
