local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct114.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('昨日の夕方。編集長に呼ばれた私は、一枚の\n紙を手渡された。');","KWA();","NAM('$OWNER');","NAR('総務部への異動の辞令。明日付で、編集部を\n出ることになる。');","KWA();","NAM('$OWNER');","NAR('どうしてですかと尋ねても、もう決まったこ\nとだと言われただけだった。');","KWA();","NAM('$OWNER');","NAR('ここに、あなたの仕事はない。あの言葉は、\n本気だったんだ。');","KWA();","EEN('label6');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
