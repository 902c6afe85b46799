local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ベッドの端に座った私の肩に、大きな手が静\nかに置かれる。');","KWA();","NAM('$OWNER');","NAR('少しひんやりした指が、ゆっくりと肩をほぐ\nし始めた。');","KWA();","EEN('label4');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
