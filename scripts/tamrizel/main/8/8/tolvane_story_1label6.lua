local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された手を取ると、タムリゼルさんは\n居間ではなく、階段のほうへ歩き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、居間じゃないんですか？');","KWA();","EEN('label7');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
