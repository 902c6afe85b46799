local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct46.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('『嵐の夜、落城の寸前に、四人の家臣が姿を\n消したと伝えられる』');","KWA();","NAM('$OWNER');","NAR('『その筆頭の名は、柊という』');","KWA();","EEN('NULL');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
