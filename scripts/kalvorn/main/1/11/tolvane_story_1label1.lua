local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('玄関に立つと、背後にぴたりとカルヴォルン\nさんの気配がついてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(息づかいまで聞こえそう。守られてるのか\n見張られてるのか、わからない)');","KWA();","NAM('カルヴォルン');","MES('扉を開ける前に、相手を確かめよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかってます。……どちら様ですか？');","KWA();","EEN('label2');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
