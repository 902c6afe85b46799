local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、編集長。お話って……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この前の会議に出した企画に、何か問題でも\nありましたか。');","KWA();","EEN('label2');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
