local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g45_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('結局、その日はベッドを買わずに帰った。');","KWA();","NAM('$OWNER');","NAR('けれど、食器棚の二つのマグカップを見るた\nびに、あの横顔を思い出してしまう。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
