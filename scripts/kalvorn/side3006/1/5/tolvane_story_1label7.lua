local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、それで、どこへ行くんですか？');","KWA();","NAM('$OWNER');","NAR('靴を履きながら尋ねると、カルヴォルンさん\nは迷いなく答えた。');","KWA();","EEN('label8');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
