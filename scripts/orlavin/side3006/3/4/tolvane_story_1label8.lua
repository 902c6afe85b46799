local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('触れ合った唇から、オルラヴィンさんの想い\nが、静かに胸に流れ込んでくる。');","KWA();","NAM('$OWNER');","NAR('茜色の消えた空に、一番星がひとつ、優しく\n瞬いていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
