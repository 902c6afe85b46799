local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('報告を聞きに来た。毎晩、俺に聞かせよ、と\n申したであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('こんな時間まで、待っててくれたんですか？');","KWA();","NAM('カルヴォルン');","MES('待ってなどおらぬ。こやつの足慣らしだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。はい、はい。');","KWA();","EEN('label7');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
