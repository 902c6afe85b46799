local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f10.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('……考えても答えは出ぬ。今宵はここまでで\nよい。下がれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい。');","KWA();","NAM('$OWNER');","NAR('振り返らないその背中に、私はそれ以上何も\n聞けなかった。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
