local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s004_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('土手を下りたあと、私たちは近所のスーパー\nで夕ごはんの買い物を済ませた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('重いので、半分持ちますね。');","KWA();","EEN('label2');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
