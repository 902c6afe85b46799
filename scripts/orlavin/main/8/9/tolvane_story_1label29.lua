local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('あの人の手が、私の手をしっかりと握った。');","KWA();","NAM('$OWNER');","NAR('雨に濡れた指と指が、もうほどけないように\n絡み合う。');","KWA();","NAM('$OWNER');","NAR('嵐の夜空に、また一つ、稲妻が走った。');","KWA();","EEN('NULL');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
